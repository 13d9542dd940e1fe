#pragma once

#include <QString>

namespace prestador {

struct GenerationContext;

// The checks of the budget classification that the balance files share. Each
// one that fails logs the problem against the record being built (its Seq)
// and marks the file as erroneous; the record is written all the same.

// The entity's court organ code is empty: "O código do órgão não pode ser vazio".
void verificaOrgao(GenerationContext& ctx, const QString& codOrgao);
// A function that is not in the court's function table. A code that is, without
// its blanks, `semCodigo` (by default an empty one) stands for no function and
// is not checked.
void verificaFuncao(GenerationContext& ctx, const QString& codFuncao, const QString& semCodigo = QString());
// A sub-function that is not in the court's sub-function table; `semCodigo` as
// for the function.
void verificaSubFuncao(GenerationContext& ctx, const QString& codSubFuncao, const QString& semCodigo = QString());
// A source of funds that is not in the court's source tables, in its
// two-digit form; returns that form, the value the record holds.
QString verificaFonteRecursos(GenerationContext& ctx, const QString& codFonte);

}  // namespace prestador
