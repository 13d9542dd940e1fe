// Times the sample municipality: building the schema and filling it, for the
// small or the large sample, and shows what was written.
//
//   bench_sample_fill [--porte pequeno|grande] [--pasta DIR] [--semente N]

#include "common/resources.h"
#include "data/database.h"
#include "sample_municipality.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

using namespace prestador;

namespace {

class Progress : public SilentInteraction {
public:
    explicit Progress(QElapsedTimer& clock) : m_clock(clock) {}
    void status(const QString& text) override {
        QTextStream(stdout) << QStringLiteral("%1 s  ").arg(m_clock.elapsed() / 1000.0, 7, 'f', 1) << text << Qt::endl;
    }

private:
    QElapsedTimer& m_clock;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    p.addOption({QStringLiteral("porte"), QStringLiteral("pequeno ou grande"), QStringLiteral("porte"), QStringLiteral("grande")});
    p.addOption({QStringLiteral("pasta"), QStringLiteral("pasta do banco"), QStringLiteral("DIR"), QDir::tempPath()});
    p.addOption({QStringLiteral("semente"), QStringLiteral("semente"), QStringLiteral("N"), QStringLiteral("2016")});
    p.process(app);
    QTextStream out(stdout);

    sample::Options options;
    options.size = p.value(QStringLiteral("porte")) == QLatin1String("pequeno") ? sample::Size::Small : sample::Size::Large;
    options.seed = p.value(QStringLiteral("semente")).toUInt();
    const QString path = QDir(p.value(QStringLiteral("pasta"))).absoluteFilePath(QStringLiteral("bench_sample.fdb"));
    QFile::remove(path);

    initResources();
    QFile schema(QStringLiteral(":/db/schema.sql"));
    if (!schema.open(QIODevice::ReadOnly)) {
        out << "script do banco de dados ausente\n";
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    ConnectionSettings settings;
    settings.database = path;
    Database db = Database::create(settings);
    db.executeScript(QString::fromUtf8(schema.readAll()));
    const qint64 schemaMs = clock.elapsed();
    out << QStringLiteral("%1 s  tabelas criadas").arg(schemaMs / 1000.0, 7, 'f', 1) << Qt::endl;

    Progress progress(clock);
    sample::fill(db, options, &progress);
    const qint64 fillMs = clock.elapsed() - schemaMs;

    out << "\nPreenchimento: " << QString::number(fillMs / 1000.0, 'f', 1) << " s\n";
    for (const char* table : {"DESPES", "DESSUB", "ORDPAG", "RATEIO_PAGAMENTO", "RECEIT", "ORDCAI", "CONDIA", "DESDIS",
                              "RECDIS", "NOTA", "DESFOR"})
        out << QStringLiteral("  %1 %2\n")
                   .arg(QString::fromLatin1(table), -18)
                   .arg(db.query(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QLatin1String(table))).first().integer("N"));
    out << "  empenhos           "
        << db.query(QStringLiteral("SELECT COUNT(*) AS N FROM DESPES WHERE PKEMPA = PKEMP")).first().integer("N") << "\n";
    db.close();
    out << "  arquivo            " << QFileInfo(path).size() / (1024 * 1024) << " MB (" << path << ")\n";
    return 0;
}
