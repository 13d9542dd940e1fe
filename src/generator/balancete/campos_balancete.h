#pragma once

#include "data/database.h"
#include "generator/court_record.h"
#include "generator/generation_context.h"

#include <QAnyStringView>
#include <QHash>
#include <QString>
#include <initializer_list>

namespace prestador {

// Pieces that the balance writers share: the seven fields of a budget action,
// the amounts of a row, the file of the month and the values of the queries.
// The checks of the codes are in verificacao_codigos.h.

// The budget action of a row (columns CODPROGRAMA, CODORGAO, CODUNIDADE,
// CODFUNCAO, CODSUBFUNCAO, NATUREZAACAO, NROPROJATIV) into the record's fields
// of the same names. The organ code goes trimmed, so an empty one is "00".
void preencheAcao(CourtRecord& registro, const Row& linha);

// An amount column of a row; a sum over no movement (null) is zero.
Value valor(const Row& linha, QAnyStringView coluna);

// The values of some columns of a row as one text, to find a row of one query
// among the rows of another by those values: a null matches a null only.
QString chaveDasColunas(const Row& linha, std::initializer_list<const char*> colunas);

// A date column into a date field; a row without the date has "00000000".
void preencheData(CourtRecord& registro, const char* campo, const Row& linha, const char* coluna);

// Creates the balance file of the code for the run's month and exercise.
void criaArquivoDoBalancete(GenerationContext& ctx, const QString& codigo);

// The values the balance queries compare with: the month ("MES", a number)
// and the entity ("ENT").
QHash<QString, Value> parametrosDoBalancete(const GenerationContext& ctx);
// Adds the action key of a level-10 row (the seven columns of preencheAcao)
// to the values of the queries of the levels below it.
void chaveDaAcao(QHash<QString, Value>& valores, const Row& acao);

}  // namespace prestador
