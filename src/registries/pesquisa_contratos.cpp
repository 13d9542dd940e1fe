/*
 * Turns the contract search criteria into one SQL statement with bound parameters, runs it into a
 * BufferedTable, and answers the window's detail questions (full object, status text, kind of
 * figures). consulta() builds the statement and pesquisar() runs it, turning the CampoInvalido
 * that consulta() raises for unreadable input into a warning. As a side effect, consulta() records
 * the "active on" date in a function-local static that every instance shares for the rest of the
 * run. normalizar() rewrites the code fields into their zero-filled form.
 */
#include "registries/pesquisa_contratos.h"

#include "common/funcoes.h"
#include "common/pesquisa.h"
#include "registries/campo_formulario.h"

#include <QDate>

namespace prestador::cadastros {

namespace {

// The active date of the last search, for as long as the program runs.
QDate& dataEmpenhoGuardada() {
    // Created on first use and shared by every instance; an invalid QDate means no date is
    // remembered.
    static QDate data;
    return data;
}

// DTADITAMENTO is the latest closing date among the contract's amendments, and VALCON is cast to
// two decimals. The LEFT JOIN keeps contracts whose supplier code has no DESFOR row, with NOME
// null.
const QString kSelect = QStringLiteral(
    "SELECT ADITADO, EMPENHADOANT, EMPENHADO, LIQUIDADOANT, LIQUIDADO, SALDOEMPENHAR, SALDOLIQUIDAR, TIPO_CONTRATO, "
    "SALDOARRECADADO, SALDOARRECADADOANT, SALDOARRECADAR, CONTRATOS.CODIGO, CONTRATOS.CODIF, CONTRATOS.CONTRATONUM, "
    "DESFOR.NOME, DTASSI, VIGENF, "
    "(SELECT MAX(CONTRATOSADITAMENTO.DATAENCERRAMENTO) FROM CONTRATOSADITAMENTO "
    "WHERE CONTRATOSADITAMENTO.CONTRATO = CONTRATOS.CODIGO) AS DTADITAMENTO, "
    "OBJETO, CAST(VALCON AS NUMERIC(15,2)) AS VALCON, DTPUBL, CONTRATOS.MODALI, CONTRATOS.NUMLIC, CONTRATOS.PROCLIC, "
    "CONTRATOS.NUMLICMOD, CONTRATOS.ANO, CONTRATOS.TIPOCO "
    "FROM CONTRATOS LEFT JOIN DESFOR ON DESFOR.CODIF = CONTRATOS.CODIF");

// A date filter as typed; nothing when blank.
std::optional<QDate> data(const QString& texto, const char* rotulo) {
    // Parsing is left to a date-typed CampoFormulario: a null value means no filter, and text it
    // cannot read raises CampoInvalido out of consulta().
    const CampoFormulario c{QString(), QString::fromUtf8(rotulo), CampoFormulario::Tipo::Data, 0};
    const Value v = c.valor(texto);
    if (v.isNull()) return std::nullopt;
    return v.toDate();
}

bool dado(const QString& texto) {
    const QString t = texto.trimmed();
    // A lone "/" also counts as blank, so a code field holding only the separator adds no
    // condition.
    return !t.isEmpty() && t != QLatin1String("/");
}

}  // namespace

const QStringList& PesquisaContratos::modalidades() {
    static const QStringList m = {QString(),
                                  QStringLiteral("DISPENSA"),
                                  QStringLiteral("MAT / SERV - CONVITE"),
                                  QStringLiteral("MAT / SERV - TOMADA"),
                                  QStringLiteral("MAT / SERV - CONCORRENCIA"),
                                  QStringLiteral("OBRA DISPENSA"),
                                  QStringLiteral("OBRA CONVITE"),
                                  QStringLiteral("OBRA TOMADA"),
                                  QStringLiteral("OBRA CONCORRENCIA"),
                                  QStringLiteral("INEXIGIBILIDADE"),
                                  QStringLiteral("LEILÃO"),
                                  QStringLiteral("CONCURSO"),
                                  QStringLiteral("PREGÃO PRESENCIAL"),
                                  QStringLiteral("PREGÃO ELETRÔNICO")};
    return m;
}

// Traces: Contrato "12" gives "0012/", and Termo "3/15" gives "00003/15". Licitacao "37" in
// exercise 2015 gives "000037/15". Digits beyond the width are dropped, so Contrato "1234567"
// keeps "1234".
QString PesquisaContratos::normalizar(Codigo tipo, const QString& texto, int exercicio) {
    if (!dado(texto)) return texto;
    const int casas = tipo == Codigo::Contrato ? 4 : tipo == Codigo::Termo ? 5 : 6;
    const int barra = static_cast<int>(texto.indexOf(QLatin1Char('/')));
    const QString numero = OnlyDigit(barra < 0 ? texto : texto.left(barra)).left(casas);
    const QString ano = barra < 0 ? QString() : OnlyDigit(texto.mid(barra + 1));
    // Covers text such as "/15", which has a year but no digits before the slash.
    if (numero.isEmpty())
        throw CampoInvalido(QString(), QStringLiteral("\"") + texto.trimmed() +
                                           QStringLiteral("\" não é um número válido: informe o número antes do ano."));
    QString out = IntZero(numero.toLongLong(), casas) + QLatin1Char('/');
    if (!ano.isEmpty())
        out += IntZero(ano.toLongLong(), 2);
    else if (tipo == Codigo::Licitacao)
        out += QString::number(exercicio).mid(2, 2);
    return out;
}

QDate PesquisaContratos::dataEmpenho() {
    return dataEmpenhoGuardada();
}

void PesquisaContratos::esquecerDataEmpenho() {
    dataEmpenhoGuardada() = QDate();
}

PesquisaContratos::PesquisaContratos(Database& db, Interaction& ui) : m_db(db), m_ui(ui), m_contratos(db) {
    const std::pair<const char16_t*, const char*> titulos[] = {
        {u"CODIGO", "Código"},          {u"PROCLIC", "Nº Licitação"},     {u"NUMLICMOD", "Nº Mod. Lic."},
        {u"NOME", " Fornecedor"},       {u"VIGENF", "Vigência Final"},    {u"DTADITAMENTO", " Aditamento"},
        {u"DTASSI", " Assinatura"},     {u"OBJETO", " Objeto"},           {u"VALCON", " Valor"},
        {u"DTPUBL", " Publicação"},     {u"TIPO_CONTRATO", "Tipo do Contrato"}};
    // These titles are also what the window measures when it widens the columns.
    for (const auto& [coluna, titulo] : titulos) m_contratos.setTitle(coluna, QString::fromUtf8(titulo));
    m_contratos.setAlignment(u"VALCON", Qt::AlignRight | Qt::AlignVCenter);
}

// Each filter appends its SQL and its values at the same time, so the order of the parameters
// matches the order of the placeholders. The conditions are then joined with AND.
PesquisaContratos::Consulta PesquisaContratos::consulta(const CriteriosContrato& c) {
    QStringList condicoes;
    Params params;
    auto condicao = [&](const QString& sql, std::initializer_list<Value> valores) {
        condicoes << sql;
        params.insert(params.end(), valores.begin(), valores.end());
    };
    auto pesquisa = [&](const QString& coluna, const QString& texto) {
        const CondicaoPesquisa p = PESQUISA(coluna, texto);
        // The text search is wrapped in parentheses so that it stays a single term among the
        // AND-joined conditions.
        condicoes << QStringLiteral("(") + p.sql + QStringLiteral(")");
        params.insert(params.end(), p.params.begin(), p.params.end());
    };

    // A substring match: "0012/" finds contract 12 of any year, and "0012/15" finds only that
    // year.
    if (dado(c.codigo)) condicao(QStringLiteral("CONTRATOS.CODIGO LIKE ?"), {QLatin1Char('%') + c.codigo.trimmed() + QLatin1Char('%')});
    if (const auto d = data(c.dataAssinatura, "Dt. Assinatura")) condicao(QStringLiteral("DTASSI = ?"), {*d});
    if (const auto d = data(c.dataPublicacao, "Dt. Publicação")) condicao(QStringLiteral("DTPUBL = ?"), {*d});
    if (dado(c.objeto)) pesquisa(QStringLiteral("OBJETO"), c.objeto);
    if (dado(c.processo)) condicao(QStringLiteral("CONTRATOS.NPROLI = ?"), {c.processo});
    if (dado(c.fornecedor)) {
        // The supplier code is parsed as an integer, and a value it cannot read raises
        // CampoInvalido.
        const CampoFormulario cod{QString(), QStringLiteral("Cod Fornec"), CampoFormulario::Tipo::Inteiro, 0};
        condicao(QStringLiteral("CONTRATOS.CODIF = ?"), {cod.valor(c.fornecedor)});
    }
    if (dado(c.contratoDetalhado)) condicao(QStringLiteral("CONTRATOS.CONTRATONUM = ?"), {c.contratoDetalhado});
    if (dado(c.nomeFornecedor)) pesquisa(QStringLiteral("DESFOR.NOME"), c.nomeFornecedor);
    if (dado(c.modalidade)) condicao(QStringLiteral("CONTRATOS.MODALI = ?"), {c.modalidade});
    // Bidding numbers must match exactly, so the normalized "000037/15" form matters here.
    if (dado(c.licitacao)) condicao(QStringLiteral("CONTRATOS.PROCLIC = ?"), {c.licitacao.trimmed()});
    if (dado(c.numeroModalidade))
        condicao(QStringLiteral("CONTRATOS.NUMLICMOD LIKE ?"), {QLatin1Char('%') + c.numeroModalidade.trimmed() + QLatin1Char('%')});
    if (dado(c.termo))
        condicao(QStringLiteral("CONTRATOS.CODIGO IN (SELECT CONTRATOSADITAMENTO.CONTRATO FROM CONTRATOSADITAMENTO "
                                "WHERE CONTRATOSADITAMENTO.TERMO = ?)"),
                 {c.termo.trimmed()});

    // The term of validity.
    if (!c.todos) {
        const auto ativo = data(c.ativoEm, "Contrato ativo em");
        const auto de = data(c.fimDe, "De");
        const auto ate = data(c.fimAte, "Até");
        // Stored only once all three dates parse, so a CampoInvalido thrown from any of them
        // leaves the remembered date unchanged. With "show all" checked this block is skipped and
        // the old date is kept.
        dataEmpenhoGuardada() = ativo.value_or(QDate());
        // An active date takes precedence, and the range is then ignored even if it was filled.
        // The date is bound twice, once for each placeholder.
        if (ativo) {
            // Contracts whose term, or one of whose amendments, ends on or after the date.
            condicao(QStringLiteral("(CONTRATOS.VIGENF >= ? OR CONTRATOS.CODIGO IN (SELECT CONTRATO FROM "
                                    "CONTRATOSADITAMENTO WHERE DATAENCERRAMENTO >= ?))"),
                     {*ativo, *ativo});
        } else if (de || ate) {
            // Contracts whose final date lies in the range, or with an amendment closing in it.
            QStringList vigencia, encerramento;
            Params pv, pe;
            // With only "De" given, the condition becomes ((VIGENF >= ?) OR EXISTS (...
            // Z.DATAENCERRAMENTO >= ?)) with parameters [de, de]. With both dates the parameters
            // are [de, ate, de, ate].
            if (de) {
                vigencia << QStringLiteral("CONTRATOS.VIGENF >= ?");
                pv.push_back(*de);
                encerramento << QStringLiteral("Z.DATAENCERRAMENTO >= ?");
                pe.push_back(*de);
            }
            if (ate) {
                vigencia << QStringLiteral("CONTRATOS.VIGENF <= ?");
                pv.push_back(*ate);
                encerramento << QStringLiteral("Z.DATAENCERRAMENTO <= ?");
                pe.push_back(*ate);
            }
            condicoes << QStringLiteral("((") + vigencia.join(QStringLiteral(" AND ")) +
                             QStringLiteral(") OR EXISTS (SELECT 'X' FROM CONTRATOSADITAMENTO Z "
                                            "WHERE Z.CONTRATO = CONTRATOS.CODIGO AND ") +
                             encerramento.join(QStringLiteral(" AND ")) + QStringLiteral("))");
            // The validity values go in before the amendment values, matching the order of their
            // placeholders in the condition.
            params.insert(params.end(), pv.begin(), pv.end());
            params.insert(params.end(), pe.begin(), pe.end());
        }
    }

    Consulta q;
    q.sql = kSelect;
    if (!condicoes.isEmpty()) q.sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    // Newest year first, then the first four characters of the code descending, which are the
    // zero-filled contract number.
    q.sql += QStringLiteral(" ORDER BY CONTRATOS.ANO DESC, SUBSTRING(CONTRATOS.CODIGO FROM 1 FOR 4) DESC");
    q.params = std::move(params);
    return q;
}

bool PesquisaContratos::pesquisar(const CriteriosContrato& criterios) {
    Consulta q;
    try {
        // consulta() throws before the table is touched, so a failed search leaves the previous
        // result and its grid unchanged.
        q = consulta(criterios);
    } catch (const CampoInvalido& e) {
        m_ui.warning(e.mensagem());
        return false;
    }
    m_contratos.setQuery(q.sql, q.params);
    m_contratos.open();
    return true;
}

// Reads the full object with a separate query on each call, keyed by the row's CODIGO; a row out
// of range or a code with no match gives an empty string.
QString PesquisaContratos::objetoCompleto(int linha) {
    if (linha < 0 || linha >= m_contratos.rowCount()) return QString();
    const Rows r = m_db.query(QStringLiteral("SELECT C.CODIGO, C.OBJETO_COMPLETO FROM CONTRATOS C WHERE C.CODIGO = ?"),
                              {m_contratos.text(linha, u"CODIGO")});
    return r.empty() ? QString() : r.first().text("OBJETO_COMPLETO");
}

QString PesquisaContratos::situacao(int linha) const {
    const int total = m_contratos.isOpen() ? m_contratos.rowCount() : 0;
    // The row is clamped into the list: with 5 rows, -1 shows " Registro 1 de 5" and 7 shows "
    // Registro 5 de 5".
    const int atual = total == 0 ? 0 : qBound(0, linha, total - 1) + 1;
    return QStringLiteral(" Registro ") + QString::number(atual) + QStringLiteral(" de ") + QString::number(total);
}

PesquisaContratos::Figuras PesquisaContratos::figuras(const QString& tipoContrato) {
    // After trimming, "P" means expense and "R" means revenue; an empty value or any other value
    // is undefined.
    const QString t = tipoContrato.trimmed();
    if (t == QLatin1String("P")) return Figuras::Despesa;
    if (t == QLatin1String("R")) return Figuras::Receita;
    return Figuras::Indefinido;
}

}  // namespace prestador::cadastros
