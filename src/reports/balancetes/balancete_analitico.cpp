/*
 * Builds the monthly analytical trial balance. leitura describes five date ranges (faixas) of the
 * aggregated journal, and calcular reads the journal once with them. calcular then adds the
 * simulated closing entries, joins every account with its chart title and nature, and derives each
 * row's previous, monthly and final amounts. tabela flattens the rows into the columns the report
 * binds, adding system totals taken from the second-level rows. montar lays out the page,
 * headings, system footer and signatures over that table. It reads DtIni and DtFim from the
 * catalogue, whose periodo throws when no month is chosen.
 */
#include "reports/balancetes/balancete_analitico.h"

#include "reports/balancetes/catalogo_balancetes.h"
#include "reports/balancetes/encerramento_simulado.h"
#include "reports/balancetes/relatorio_mensal.h"

#include <algorithm>
#include <map>

namespace prestador::balancetes {

namespace {

// The chart title and nature kept for one trimmed account code; the nature decides which side the
// balances fall on.
struct ContaPlano {
    QString titco;
    QString dc;
};

// The order in which tabela appends the six amounts and montar places them; column i is drawn at
// x(i), so both loops rely on this order.
const char* const kValores[] = {"DEVANT", "CREANT", "DEVMOV", "CREMOV", "DEVSAL", "CRESAL"};

// With no entity the condition stays empty and the consolidated view reads every entity; otherwise
// one clause on the given alias with the entity bound to its placeholder.
CondicaoPesquisa condicaoEntidade(const QString& alias, const std::optional<int>& entidade) {
    CondicaoPesquisa c;
    if (!entidade) return c;
    c.sql = QStringLiteral(" AND ") + alias + QStringLiteral(".EMPRESA = ?");
    c.params.push_back(*entidade);
    return c;
}

}  // namespace

DiarioAgregado::Leitura BalanceteAnalitico::leitura(const QDate& DtIni, const QDate& DtFim,
                                                    const std::optional<int>& entidade) {
    DiarioAgregado::Leitura l;
    l.ate = DtFim;
    l.tiposExcluidos = {35};  // the result transfer is simulated every month
    l.filtro = condicaoEntidade(QStringLiteral("CONDIA"), entidade);
    // In December the real closing entries give way to the simulated ones.
    const std::vector<int> encerramento =
        DtFim.month() == 12 ? std::vector<int>{34, 36} : std::vector<int>{};
    // January 1 of the closing date's year; the Abertura range covers that single day.
    const QDate primeiro(DtFim.year(), 1, 1);
    // The vector is indexed by the Faixa enumerators, so its size must match their count, 0 to 4.
    l.faixas.resize(5);
    // A null start date leaves the range open. For March 1 to 31 Anterior ends on the last day of
    // February and Mes covers the month; both carry the December type list only when DtFim is in
    // December.
    l.faixas[Anterior] = {QDate(), DtIni.addDays(-1), encerramento};
    l.faixas[Mes] = {DtIni, DtFim, encerramento};
    l.faixas[Abertura] = {primeiro, primeiro, {}};
    // AteOFim covers everything up to DtFim with no type list; SemEncerramento covers the same
    // span and always carries {34, 36}, and the December closing figures are read from it.
    l.faixas[AteOFim] = {QDate(), DtFim, {}};
    l.faixas[SemEncerramento] = {QDate(), DtFim, {34, 36}};
    return l;
}

BalanceteAnalitico::Resultado BalanceteAnalitico::calcular(Database& db, const QDate& DtIni, const QDate& DtFim,
                                                           const std::optional<int>& entidade) {
    DiarioAgregado diario = DiarioAgregado::ler(db, leitura(DtIni, DtFim, entidade));

    // The simulated entries: their figures come from the journal as read,
    // before any of them is added.
    EncerramentoSimulado enc(DtFim);
    // Computed only in December and before aplicar, so the closing figures come from the journal
    // without the simulated entries; otherwise nullopt, and fecharExercicio is skipped.
    const auto fechamento = DtFim.month() == 12
                                ? std::optional(EncerramentoSimulado::dadosFechamento(
                                      db, diario, SemEncerramento, DtFim, condicaoEntidade(QStringLiteral("DESDIS"), entidade)))
                                : std::nullopt;
    // The result transfer is built every month from the opening day and the span up to DtFim, and
    // is handed to enc before the December closing.
    enc.transferirResultado(EncerramentoSimulado::dadosTransferencia(diario, Abertura, AteOFim));
    if (fechamento) enc.fecharExercicio(*fechamento);
    diario.aplicar(enc.lancamentos());

    // The account list: the accounts of the journal with their entity's
    // chart, the accounts of the simulated entries, and every synthetic
    // account of the chart; one row per code.
    std::map<std::pair<QString, int>, ContaPlano> planoEntidade;
    // Keyed by trimmed code and entity, with a NULL entity stored as 0. A later row with the same
    // key overwrites an earlier one, while planoQualquer keeps the first title read for each code.
    std::map<QString, ContaPlano> planoQualquer;
    for (const Row& r : db.query(QStringLiteral("SELECT BALCO, EMPRESA, TITCO, D_C FROM CONPLA_ZUNA ORDER BY EMPRESA"))) {
        const QString balco = r.text("BALCO").trimmed();
        const ContaPlano c{r.text("TITCO"), r.text("D_C").trimmed()};
        planoEntidade[{balco, r.isNull("EMPRESA") ? 0 : static_cast<int>(r.integer("EMPRESA"))}] = c;
        planoQualquer.try_emplace(balco, c);
    }
    std::map<QString, ContaPlano> contas;
    // A journal account enters the list only when the chart has a record for its own entity. When
    // several entities share a code, try_emplace keeps the first pair returned.
    for (const auto& [balco, empresa] : diario.contasPorEntidade()) {
        const auto it = planoEntidade.find({balco, empresa});
        if (it != planoEntidade.end()) contas.try_emplace(balco, it->second);
    }
    std::map<QString, ContaPlano> sinteticas;
    // CONPLA codes whose characters at positions 4 and 5 are "00" are added as synthetic accounts.
    // Other codes only fill planoQualquer when CONPLA_ZUNA did not already give them a title.
    for (const Row& r : db.query(QStringLiteral("SELECT BALCO, TITCO, D_C FROM CONPLA"))) {
        const QString balco = r.text("BALCO").trimmed();
        const ContaPlano c{r.text("TITCO"), r.text("D_C").trimmed()};
        if (balco.mid(4, 2) == QLatin1String("00")) contas.try_emplace(balco, c);
        planoQualquer.try_emplace(balco, c);
    }
    // Header entries and codes already listed are skipped. Any other simulated code takes a title
    // from either chart, and a code found in neither is left out.
    for (const LancamentoSimulado& l : enc.lancamentos()) {
        if (l.cabecalho() || contas.count(l.balco)) continue;
        const auto it = planoQualquer.find(l.balco);
        if (it != planoQualquer.end()) contas.emplace(l.balco, it->second);
    }

    Resultado res;
    res.simulados = enc.lancamentos();
    // One row per chart code, in the map's code order.
    for (const auto& [balco, plano] : contas) {
        Linha l;
        l.ordem = balco.left(1);
        l.conta = balco;
        l.balco = DiarioAgregado::codigoImpresso(balco);
        l.nome = plano.titco;
        l.dc = plano.dc;
        // Movement is fetched by printed code, once for the range before the month and once for
        // the month.
        const Movimento ant = diario.porCodigoImpresso(l.balco, Anterior);
        const Movimento mes = diario.porCodigoImpresso(l.balco, Mes);
        l.devmov = mes.debito;
        l.cremov = mes.credito;
        // Debit-nature rows fill only the debit balances, and all others only the credit ones. For
        // example, a "D" account with 100 before the month and 30 in it gets devant 100 and devsal
        // 130, while creant and cresal stay zero.
        if (l.dc == QLatin1String("D")) {
            l.devant = ant.devedor();
            l.devsal = l.devant + mes.devedor();
        } else {
            l.creant = ant.credor();
            l.cresal = l.creant + mes.credor();
        }
        const bool vazia = l.devant.isZero() && l.creant.isZero() && l.devmov.isZero() && l.cremov.isZero() &&
                           l.devsal.isZero() && l.cresal.isZero();
        // All-zero rows are dropped unless the printed code is shorter than two characters, so a
        // one-character system row stays even with no amounts.
        if (vazia && l.balco.size() >= 2) continue;
        res.linhas.push_back(std::move(l));
    }
    // By system, nature and code.
    std::stable_sort(res.linhas.begin(), res.linhas.end(), [](const Linha& a, const Linha& b) {
        // Compares as strings, so within a system "C" sorts before "D", and ties fall back to the
        // chart code.
        if (a.ordem != b.ordem) return a.ordem < b.ordem;
        if (a.dc != b.dc) return a.dc < b.dc;
        return a.conta < b.conta;
    });
    return res;
}

// Produces ORDEM, BALCO, NOME_CONTA and D_C, the six amounts, then the six TOT_ amounts, in the
// order montar's fields name them.
report::ReportTable BalanceteAnalitico::tabela(const Resultado& r) {
    QStringList colunas{QStringLiteral("ORDEM"), QStringLiteral("BALCO"), QStringLiteral("NOME_CONTA"),
                        QStringLiteral("D_C")};
    for (const char* v : kValores) colunas << QLatin1String(v);
    for (const char* v : kValores) colunas << QStringLiteral("TOT_") + QLatin1String(v);
    report::ReportTable t(colunas);
    for (const Linha& l : r.linhas) {
        const Money valores[6] = {l.devant, l.creant, l.devmov, l.cremov, l.devsal, l.cresal};
        std::vector<Value> linha{l.ordem, l.balco, l.nome, l.dc};
        for (const Money& v : valores) linha.push_back(v);
        // The system totals add up the second-level rows, which already hold
        // everything below them.
        for (const Money& v : valores) linha.push_back(l.balco.size() == 2 ? v : Money());
        t.append(std::move(linha));
    }
    return t;
}

std::optional<report::Report> BalanceteAnalitico::montar(CatalogoBalancetes& catalogo, Interaction& ui) {
    const FiltroEntidade& f = catalogo.filtroEntidade();
    std::optional<int> entidade;
    // The entity is passed only when one is selected; otherwise calcular reads the consolidated
    // figures.
    if (f.entidadeSelecionada()) entidade = f.entidade();
    ui.status(QStringLiteral("Calculando o balancete analítico..."));
    const Resultado res = calcular(catalogo.db(), catalogo.DtIni(), catalogo.DtFim(), entidade);

    CabecalhoRelatorio cab = catalogo.cabecalho(QStringLiteral("DEMONSTRATIVO ANALÍTICO DO MÊS DE "));
    // These overrides replace the catalogue's title and subtitle. The subtitle always prints,
    // naming the entity or "CONSOLIDADO".
    cab.tit = QStringLiteral("TCE MS");
    cab.subtitulo = f.entidadeSelecionada() ? QStringLiteral("ENTIDADE: ") + f.nome() : QStringLiteral("CONSOLIDADO");
    cab.subtituloVisivel = true;

    report::Report r = RelatorioMensal::novo(report::PageSetup::letter().portrait().margins(10, 10, 10, 10),
                                             QStringLiteral("Balancete Analítico"), cab);
    const double w = r.width();
    const double xValor = 70;
    // The width right of the 70 mm code-and-name area is split into six equal columns. For a width
    // of 196 each column is 21 wide and x(3) is 133.
    const double lv = (w - xValor) / 6;
    auto x = [&](int i) { return xValor + lv * i; };

    report::Band& titulos = r.columnHeader(10).fontSize(7);
    titulos.hline(0.2);
    const char* const grupos[] = {"Saldos Anteriores", "Movimento", "Saldos Atuais"};
    const char* const colunas[] = {"Devedores", "Credores", "Débito", "Crédito", "Devedores", "Credores"};
    titulos.label(QStringLiteral("Contas"), 0, xValor - 1).at(0.8, 3.5).center().bold();
    titulos.label(QStringLiteral("Código"), 0, 11).at(5, 3.5).bold();
    titulos.label(QStringLiteral("Nome da Conta"), 12, xValor - 13).at(5, 3.5).bold();
    // Each group heading spans two amount columns, with a rule under it that is inset 1 at each
    // end.
    for (int g = 0; g < 3; ++g) {
        titulos.label(QString::fromUtf8(grupos[g]), x(2 * g), 2 * lv).at(0.8, 3.5).center().bold();
        titulos.line(x(2 * g) + 1, 4.5, x(2 * g + 2) - 1, 4.5);
    }
    for (int i = 0; i < 6; ++i) titulos.label(QString::fromUtf8(colunas[i]), x(i), lv - 0.5).at(5, 3.5).right().bold();
    titulos.hline(9.2);

    report::Band& detalhe = r.detail(3.6).fontSize(7);
    detalhe.field(QStringLiteral("BALCO"), 0, 11).memo(QStringLiteral("NOME_CONTA"), 12, xValor - 13);
    for (int i = 0; i < 6; ++i) detalhe.field(QLatin1String(kValores[i]), x(i), lv - 0.5).money().blankWhenZero();

    // The footer breaks on ORDEM and sums the TOT_ columns, giving one total per system.
    report::Band& total = r.group(QStringLiteral("ORDEM")).footer(6).fontSize(7);
    total.line(x(0), 0.4, w, 0.4).label(QStringLiteral("TOTAL DO SISTEMA"), 12, xValor - 13).at(1.2, 3.5).bold();
    for (int i = 0; i < 6; ++i)
        total.sum(QStringLiteral("TOT_") + QLatin1String(kValores[i]), x(i), lv - 0.5).at(1.2, 3.5).bold();

    MolduraRelatorio::assinaturas(r.summary(30), 20, catalogo.assinaturas(), w);
    r.setData(tabela(res));
    return r;
}

}  // namespace prestador::balancetes
