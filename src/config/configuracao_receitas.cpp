/*
 * Holds the court revenue rubric (COD_MS) of each non-extra RECDIS ficha, with only COD_MS
 * writable. Opening proposes rubrics from MS_Receitas.xml when no ficha has one yet. Proposals,
 * codes passed in through transferir and deletions made by apagarRubrica all stay pending in the
 * buffered table until confirmar saves them. Codes are stored without points.
 */
#include "config/configuracao_receitas.h"

#include "config/configuracao_comum.h"

#include <QHash>

namespace prestador {

namespace {

// The parameter is a copy, so the caller's string is untouched; "4.1.1" becomes "411".
QString semPontos(QString codigo) {
    return codigo.remove(QLatin1Char('.'));
}

}  // namespace

const QString ConfiguracaoReceitas::kArquivo = QStringLiteral("MS_Receitas.xml");

ConfiguracaoReceitas::ConfiguracaoReceitas(Database& db, Interaction& ui, const QString& pastaTabelas)
    : m_ui(ui), m_pasta(pastaTabelas), m_fichas(db, QStringLiteral("RECDIS"), {QStringLiteral("FICHA")}) {
    m_fichas.setQuery(QStringLiteral("SELECT A.ficha, A.codre, A.cod_ms, R.nomre \r\nFROM RECDIS A\r\n"
                                     "LEFT JOIN RECTAB R ON R.CODRE = A.CODRE\r\nWHERE\r\nA.extra = 'N'"));
    m_fichas.setWritableColumns({QStringLiteral("COD_MS")});
    m_fichas.setTitle(u"COD_MS", QStringLiteral("Código Receita TCE"));
    m_fichas.setTitle(u"CODRE", QStringLiteral("Código Receita Sistema"));
    m_fichas.setTitle(u"NOMRE", QStringLiteral("Descrição da Conta de Receita no Sistema"));
    m_fichas.setTitle(u"FICHA", QStringLiteral("Ficha de Receita Orçamento"));
    m_fichas.setAlignment(u"FICHA", Qt::AlignCenter);
    tingirSomenteLeitura(m_fichas, {u"CODRE", u"NOMRE", u"FICHA"});
}

// Returns the number of proposals made. It returns 0 when the table is empty or when any ficha in
// the database already has a rubric.
int ConfiguracaoReceitas::abrir() {
    m_fichas.open();
    if (m_fichas.rowCount() == 0) return 0;
    Database& db = m_fichas.database();
    if (!db.query(QStringLiteral("SELECT CODRE FROM RECDIS WHERE COD_MS <> '' AND COD_MS IS NOT NULL ")).empty())
        return 0;

    // No ficha has a rubric yet: propose one for each.
    const CourtTable tabela = CourtTable::load(m_pasta, kArquivo);
    QHash<QString, QString> porCodigo;  // code without points -> as the table writes it
    for (int r = 0; r < tabela.rowCount(); ++r) {
        const QString codigo = tabela.text(r, u"CODIGO").trimmed();
        porCodigo.insert(semPontos(codigo), codigo);
    }
    int propostas = 0;
    for (int linha = 0; linha < m_fichas.rowCount(); ++linha) {
        const QString codre = m_fichas.text(linha, u"CODRE").trimmed();
        // The candidate is the system code minus its last three characters. Example: CODRE
        // "1112.02.001" gives "1112.02.", which becomes "111202" and is proposed only if the table
        // has that code. Codes of three characters or fewer give an empty candidate and are
        // skipped.
        const QString candidato = codre.left(std::max<qsizetype>(0, codre.size() - 3));
        if (candidato.isEmpty() || !porCodigo.contains(semPontos(candidato))) continue;
        m_fichas.setValue(linha, u"COD_MS", semPontos(candidato));
        ++propostas;
    }
    return propostas;
}

void ConfiguracaoReceitas::apagarRubrica(int linha) {
    if (linha < 0 || linha >= m_fichas.rowCount()) return;
    // A row with a blank rubric is left untouched, so no change is marked for it; otherwise COD_MS
    // becomes null.
    if (m_fichas.text(linha, u"COD_MS").trimmed().isEmpty()) return;
    m_fichas.setValue(linha, u"COD_MS", Value());
}

bool ConfiguracaoReceitas::contaAnalitica(const QString& tipo) {
    const QString t = tipo.trimmed();
    // After trimming, both the full word and the single letter count as analytic.
    return t == QStringLiteral("Analítica") || t == QLatin1String("A");
}

bool ConfiguracaoReceitas::podeUsar(const QString& codigo, const QString& tipo) {
    const QString c = codigo.trimmed();
    // Besides non-analytic accounts, these two codes are always refused; the message shown for
    // them still calls them synthetic.
    return c != QLatin1String("90000.00.00") && c != QLatin1String("91722.01.00") && contaAnalitica(tipo);
}

bool ConfiguracaoReceitas::transferir(int linha, const QString& codigo, const QString& tipo) {
    const QString c = codigo.trimmed();
    if (!podeUsar(c, tipo)) {
        m_ui.message(Interaction::Icon::Information, QStringLiteral("ATENÇÃO"),
                     QStringLiteral("A Conta de Receita ") + c +
                         QStringLiteral(" é uma conta sintética e não pode ser utilizada."));
        return false;
    }
    // The account check and its message come before the row check, so a refused account is
    // reported even when no valid row is selected.
    if (linha < 0 || linha >= m_fichas.rowCount()) return false;
    m_fichas.setValue(linha, u"COD_MS", semPontos(c));
    return true;
}

bool ConfiguracaoReceitas::confirmar() {
    if (!m_fichas.save(m_ui)) return false;
    avisarSalvo(m_ui);
    return true;
}

}  // namespace prestador
