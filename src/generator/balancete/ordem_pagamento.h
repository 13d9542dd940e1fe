#pragma once

#include <QString>

#include "generator/court_record.h"

namespace prestador {

class CourtFileWriter;
class Row;

// The classification of a payment in the queries of the payment-order files:
// the columns CODPROGRAMA, CODORGAO, CODUNIDADE, CODFUNCAO, CODSUBFUNCAO,
// NATUREZAACAO, NROPROJATIV, ELEMENTODESPESA, SUBELEMENTO, NROEMPENHO and
// ANO_RESTO, as text (the commitment number as a number), from the aliases of
// the query's ficha (DESDIS), commitment (DESPES) and entity (TABEMPRESA).
//
// A commitment of the budget: the ficha's action and element, the court unit
// code of the ficha's unit (TABORGAO joined by the query), the commitment's year.
QString classificacaoOrcamentaria(const QString& ficha, const QString& empenho, const QString& entidade);
// Restos a pagar: the codes of the commitment's earlier exercise (CFPRO_ANT,
// CATEC_ANT), the budget unit given by `unidade`, the year of the restos.
QString classificacaoRestos(const QString& empenho, const QString& entidade, const QString& unidade);
// An extra-budgetary payment: zeros, the budget unit and the commitment number
// given by `unidade` and `nroEmpenho`, year '0000'.
QString classificacaoExtra(const QString& entidade, const QString& unidade, const QString& nroEmpenho);

// The creditor of a payment: NOMECREDOR (the first 50 characters of the name),
// CODIF, TIPOCREDOR ('2' for a company, else '1') and CPFCNPJ, from the aliases
// of the query's creditor (DESFOR) and commitment (DESPES).
QString colunasDoCredor(const QString& credor, const QString& empenho);

// The twelve fields that open every record of the payment-order files (OPS,
// AOP): the commitment's classification as ChaveEmpenho gives it (program,
// organ, unit, function, sub-function, nature and number of the action,
// element, sub-element, commitment number), the 21 zeros and the payment
// order (column NROOP). The organ code goes without its blanks.
CourtRecord registroDaOrdem(const CourtFileWriter& out, const QString& tipo, const Row& row);

// The commitment date of a payment-order row (column DTINSCRICAO) as the
// records write it, DDMMYYYY; eight zeros for an extra-budgetary order (column
// TIPO 'EX'), which has no commitment of the budget, or for a missing date.
QString dataDeInscricao(const Row& row);

}  // namespace prestador
