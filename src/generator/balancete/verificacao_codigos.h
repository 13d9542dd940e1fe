#pragma once

#include <QString>

namespace prestador {

struct GenerationContext;

// The checks of the budget classification that the balance files share. Each
// one that fails logs the problem against the record being built (its Seq)
// and marks the file as erroneous; the record is written all the same.

// The entity's court organ code is empty: "O código do órgão não pode ser vazio".
void verificaOrgao(GenerationContext& ctx, const QString& codOrgao);
// A function that is filled but is not in the court's function table.
void verificaFuncao(GenerationContext& ctx, const QString& codFuncao);
// A sub-function that is filled but is not in the court's sub-function table.
void verificaSubFuncao(GenerationContext& ctx, const QString& codSubFuncao);
// A source of funds that is not in the court's source tables, in its
// two-digit form; returns that form, the value the record holds.
QString verificaFonteRecursos(GenerationContext& ctx, const QString& codFonte);

}  // namespace prestador
