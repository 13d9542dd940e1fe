// Times the December analytic trial balance of the whole municipality
// written to PDF, against its floor measured in the same run: one grouped
// pass over the journal up to the end of the month (the least any trial
// balance has to read). Each is timed the better of two runs, by the clock
// and by processor time. Prints both, their ratios and the process's peak
// memory.
//
//   bench_balancete_analitico [--banco FDB] [--porte pequeno|grande] [--mes MM] [--pasta DIR]
//
// Without --banco the sample is first built in DIR by a child process (so
// the peak memory measured is the report's alone) and kept there: a second
// run can pass it as --banco.

#include "common/resources.h"
#include "data/database.h"
#include "reports/balancetes/balancete_analitico.h"
#include "reports/balancetes/catalogo_balancetes.h"
#include "reports/report_printer.h"
#include "sample_municipality.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <sys/resource.h>

using namespace prestador;

namespace {

double picoMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// Time by the clock and processor time of the process, in milliseconds.
struct Tempo {
    qint64 ms = -1;
    qint64 cpu = -1;
    Tempo operator-(const Tempo& o) const { return {ms - o.ms, cpu - o.cpu}; }
};

Tempo agora() {
    static QElapsedTimer relogio;
    if (!relogio.isValid()) relogio.start();
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const qint64 cpu = (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000;
    return {relogio.elapsed(), cpu};
}

// The better of two runs of `f`, by each measure.
template <class F>
Tempo melhorDeDois(F f) {
    Tempo melhor;
    for (int i = 0; i < 2; ++i) {
        const Tempo antes = agora();
        f();
        const Tempo t = agora() - antes;
        if (melhor.ms < 0 || t.ms < melhor.ms) melhor.ms = t.ms;
        if (melhor.cpu < 0 || t.cpu < melhor.cpu) melhor.cpu = t.cpu;
    }
    return melhor;
}

double razao(qint64 a, qint64 b) {
    return b > 0 ? static_cast<double>(a) / static_cast<double>(b) : 0.0;
}

int preencher(const QString& banco, bool grande, QTextStream& out) {
    QFile::remove(banco);
    ConnectionSettings settings;
    settings.database = banco;
    settings.forcedWrites = false;
    Database db = Database::create(settings);
    QFile schema(QStringLiteral(":/db/schema.sql"));
    if (!schema.open(QIODevice::ReadOnly)) {
        out << "script do banco de dados ausente\n";
        return 1;
    }
    db.executeScript(QString::fromUtf8(schema.readAll()));
    sample::Options options;
    options.size = grande ? sample::Size::Large : sample::Size::Small;
    sample::fill(db, options);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    p.addOption({QStringLiteral("banco"), QStringLiteral("banco já preenchido"), QStringLiteral("FDB")});
    p.addOption({QStringLiteral("porte"), QStringLiteral("pequeno ou grande"), QStringLiteral("porte"), QStringLiteral("grande")});
    p.addOption({QStringLiteral("mes"), QStringLiteral("mês"), QStringLiteral("MM"), QStringLiteral("12")});
    p.addOption({QStringLiteral("pasta"), QStringLiteral("pasta de trabalho"), QStringLiteral("DIR"),
                 QDir::tempPath() + QStringLiteral("/bench_analitico")});
    p.addOption({QStringLiteral("so-preencher"), QStringLiteral("só cria a amostra em --banco")});
    p.process(app);
    QTextStream out(stdout);
    initResources();
    const bool grande = p.value(QStringLiteral("porte")) != QLatin1String("pequeno");

    if (p.isSet(QStringLiteral("so-preencher"))) return preencher(p.value(QStringLiteral("banco")), grande, out);

    const QDir pasta(p.value(QStringLiteral("pasta")));
    QDir().mkpath(pasta.path());
    QString banco = p.value(QStringLiteral("banco"));
    if (banco.isEmpty()) {
        banco = pasta.absoluteFilePath(grande ? QStringLiteral("analitico_grande.fdb") : QStringLiteral("analitico.fdb"));
        QElapsedTimer t;
        t.start();
        const int rc = QProcess::execute(QCoreApplication::applicationFilePath(),
                                         {QStringLiteral("--so-preencher"), QStringLiteral("--banco"), banco,
                                          QStringLiteral("--porte"), p.value(QStringLiteral("porte"))});
        if (rc != 0) return rc;
        out << QStringLiteral("amostra preenchida em %1 s: %2\n").arg(t.elapsed() / 1000.0, 0, 'f', 1).arg(banco);
    }
    ConnectionSettings settings;
    settings.database = banco;
    Database db = Database::open(settings);
    const int ano = db.query(QStringLiteral("SELECT MEXER FROM CADCLI")).first().text("MEXER").toInt();
    const int mes = p.value(QStringLiteral("mes")).toInt();
    const balancetes::PeriodoMes periodo = balancetes::PeriodoMes::doMes(ano, mes);
    const qint64 linhas = db.query(QStringLiteral("SELECT COUNT(*) AS N FROM CONDIA")).first().integer("N");

    // The floor: one grouped pass over the journal up to the end date. The
    // floor and the report are each timed the better of two runs (the first
    // also warming the caches), by the clock and by the processor time of the
    // process (the embedded server runs inside it), which other work on the
    // machine disturbs less.
    const QString piso = QStringLiteral(
        "SELECT BALCO, EMPRESA, SUM(DEBIT) AS DEBIT, SUM(CREDI) AS CREDI FROM CONDIA WHERE DATAE <= ? "
        "GROUP BY BALCO, EMPRESA");
    const Tempo tPiso = melhorDeDois([&] { db.query(piso, {periodo.DtFim}); });

    // The report: figures, layout and PDF.
    const QString pdf = pasta.absoluteFilePath(QStringLiteral("balancete_analitico.pdf"));
    balancetes::CatalogoBalancetes catalogo(db, ano, pasta.absolutePath() + QLatin1Char('/'));
    catalogo.escolherMes(mes);
    SilentInteraction ui;
    qint64 contas = 0, paginas = 0;
    Tempo tCalculo, tPdf;  // of the faster run by the clock
    const Tempo tTotal = melhorDeDois([&] {
        const Tempo antes = agora();
        const auto relatorio = balancetes::BalanceteAnalitico::montar(catalogo, ui);
        const Tempo calculado = agora();
        const auto folhas = report::ReportPrinter::layout(*relatorio);
        report::ReportPrinter::writePdf(folhas, pdf);
        const Tempo depois = agora();
        if (tCalculo.ms < 0 || (depois - antes).ms < tCalculo.ms + tPdf.ms) {
            tCalculo = calculado - antes;
            tPdf = depois - calculado;
        }
        contas = relatorio->data().rowCount();
        paginas = static_cast<qint64>(folhas.size());
    });

    out << QStringLiteral("diário: %1 linhas; balancete de %2/%3: %4 contas, %5 páginas\n")
               .arg(linhas)
               .arg(mes, 2, 10, QLatin1Char('0'))
               .arg(ano)
               .arg(contas)
               .arg(paginas);
    out << QStringLiteral("piso (uma passada agrupada no diário): %1 ms, processador %2 ms\n")
               .arg(tPiso.ms)
               .arg(tPiso.cpu);
    out << QStringLiteral("balancete: cálculo %1 ms, páginas e PDF %2 ms, total %3 ms (%4x o piso; meta 2x), "
                          "processador %5 ms (%6x o piso)\n")
               .arg(tCalculo.ms)
               .arg(tPdf.ms)
               .arg(tTotal.ms)
               .arg(razao(tTotal.ms, tPiso.ms), 0, 'f', 2)
               .arg(tTotal.cpu)
               .arg(razao(tTotal.cpu, tPiso.cpu), 0, 'f', 2);
    out << QStringLiteral("pico de memória: %1 MB (meta 300 MB)\n").arg(picoMb(), 0, 'f', 1);
    out << pdf << "\n";
    return 0;
}
