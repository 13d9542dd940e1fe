#pragma once

#include "common/interaction.h"
#include "data/buffered_table.h"

#include <QString>
#include <QStringList>

namespace prestador::cadastros {

// The filters of "Localizar Contratos", as typed. A filter counts when its
// text is not blank (dates as dd/mm/aaaa).
struct CriteriosContrato {
    QString codigo;             // "Codigo Contr." (0012/15; 0012/ for every year)
    QString dataAssinatura;     // "Dt. Assinatura"
    QString dataPublicacao;     // "Dt. Publicação"
    QString objeto;             // "Objeto": words separated by ";"
    QString processo;           // "Proc. Admin."
    QString fornecedor;         // "Cod Fornec"
    QString contratoDetalhado;  // "Nº Contrato Detalhado"
    QString nomeFornecedor;     // "Nome Fornecedor": words separated by ";"
    QString modalidade;         // "Modalidade Licitação"
    QString licitacao;          // "Nº Licitação" (000037/15)
    QString numeroModalidade;   // "Nº Modalidade Lic."
    QString termo;              // "Nº Termo Aditivo" (00003/15)
    QString ativoEm;            // "Contrato ativo em"
    bool todos = false;         // "Mostrar todos independente da vigência"
    QString fimDe;              // "Vigência Final Entre Datas": "De"
    QString fimAte;             //                               "Até"
};

// The contract search without its window: the filters become one statement
// whose every value is a bound parameter, the contracts found with their
// commitment or revenue figures, and the full object of one contract.
class PesquisaContratos {
public:
    // The entries of "Modalidade Licitação" (the first one empty).
    static const QStringList& modalidades();

    // The code fields as they are written when their box is left: the number
    // filled with zeros ("12" becomes "0012/"), the year with two digits;
    // a bidding number without year takes the exercise's ("37" in 2015
    // becomes "000037/15"). A blank field stays as it is. A year without a
    // number raises CampoInvalido.
    enum class Codigo { Contrato, Termo, Licitacao };
    static QString normalizar(Codigo tipo, const QString& texto, int exercicio);

    // The last "Contrato ativo em" a search used, kept until the program
    // ends: the window shows it again when it opens, and a search made with
    // the field emptied forgets it.
    static QDate dataEmpenho();
    static void esquecerDataEmpenho();

    PesquisaContratos(Database& db, Interaction& ui);

    // The statement of a search: the contracts that pass every filter given,
    // the latest year first, then the highest number. Remembers or forgets
    // the active date. Raises CampoInvalido for a date or supplier code that
    // cannot be read.
    struct Consulta {
        QString sql;
        Params params;
    };
    Consulta consulta(const CriteriosContrato& criterios);
    // "&Pesquisar": runs the search; false after telling the user what
    // could not be read (the list then stays as it was).
    bool pesquisar(const CriteriosContrato& criterios);

    BufferedTable& contratos() { return m_contratos; }
    const BufferedTable& contratos() const { return m_contratos; }
    // The full object of the contract of a row (read when asked for).
    QString objetoCompleto(int linha);
    // " Registro N de M" (N counted from 1; " Registro 0 de 0" with no list).
    QString situacao(int linha) const;

    // Which figures a contract's kind shows.
    enum class Figuras { Despesa, Receita, Indefinido };
    static Figuras figuras(const QString& tipoContrato);

private:
    Database& m_db;
    Interaction& m_ui;
    BufferedTable m_contratos;
};

}  // namespace prestador::cadastros
