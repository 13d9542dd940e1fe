// Times a generation of the monthly BALANCETE set on a sample municipality:
// each file with its lines, size and seconds, and the whole run. The large
// sample stands for a big municipality's year.
//
//   bench_balancete_run [--banco FDB] [--porte pequeno|grande] [--mes MM] [--entidade N] [--pasta DIR]
//
// Without --banco the sample is built first in DIR (and kept there: a second
// run can pass it as --banco).

#include "common/resources.h"
#include "data/database.h"
#include "generator/run.h"
#include "sample_municipality.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

using namespace prestador;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    p.addOption({QStringLiteral("banco"), QStringLiteral("banco já preenchido"), QStringLiteral("FDB")});
    p.addOption({QStringLiteral("porte"), QStringLiteral("pequeno ou grande"), QStringLiteral("porte"), QStringLiteral("grande")});
    p.addOption({QStringLiteral("mes"), QStringLiteral("mês"), QStringLiteral("MM"), QStringLiteral("03")});
    p.addOption({QStringLiteral("entidade"), QStringLiteral("entidade"), QStringLiteral("N"), QStringLiteral("1")});
    p.addOption({QStringLiteral("pasta"), QStringLiteral("pasta de trabalho"), QStringLiteral("DIR"),
                 QDir::tempPath() + QStringLiteral("/bench_balancete")});
    p.process(app);
    QTextStream out(stdout);
    initResources();

    const QDir pasta(p.value(QStringLiteral("pasta")));
    QDir().mkpath(pasta.path());
    QElapsedTimer clock;
    clock.start();

    ConnectionSettings settings;
    Database db;
    if (p.isSet(QStringLiteral("banco"))) {
        settings.database = p.value(QStringLiteral("banco"));
        db = Database::open(settings);
    } else {
        settings.database = pasta.absoluteFilePath(QStringLiteral("bench_balancete.fdb"));
        QFile::remove(settings.database);
        settings.forcedWrites = false;
        db = Database::create(settings);
        QFile schema(QStringLiteral(":/db/schema.sql"));
        if (!schema.open(QIODevice::ReadOnly)) {
            out << "script do banco de dados ausente\n";
            return 1;
        }
        db.executeScript(QString::fromUtf8(schema.readAll()));
        sample::Options options;
        options.size = p.value(QStringLiteral("porte")) == QLatin1String("pequeno") ? sample::Size::Small : sample::Size::Large;
        sample::fill(db, options);
        out << QStringLiteral("amostra preenchida em %1 s: %2\n").arg(clock.elapsed() / 1000.0, 0, 'f', 1).arg(settings.database);
    }
    const QString tabelas = pasta.absoluteFilePath(QStringLiteral("tabdef"));
    QDir().mkpath(tabelas);
    sample::writeCourtTables(tabelas);
    const QString saida = pasta.absoluteFilePath(QStringLiteral("saida")) + QLatin1Char('/');
    QDir(saida).removeRecursively();
    QDir().mkpath(saida);

    // Questions get the answer that lets the run go on; the analysis is left
    // out (it has a benchmark of its own in every run of the command line).
    SilentInteraction ui;
    GeracaoSicom geracao(db, ui, pasta.path(), tabelas);
    geracao.setAnalise([](const QString&, const QString&, QStringList&) { return false; });

    const int mes = p.value(QStringLiteral("mes")).toInt();
    const int entidade = p.value(QStringLiteral("entidade")).toInt();
    PedidoGeracao pedido;
    pedido.caminho = saida;
    pedido.balancete = true;
    pedido.cbMes = mes - 1;
    pedido.textoMes = GeracaoSicom::meses().value(mes - 1);
    const QStringList entidades = geracao.entidades();
    for (int i = 0; i < entidades.size(); ++i)
        if (entidades[i].left(4).toInt() == entidade) {
            pedido.cbTipoBal = i;
            pedido.textoEntidade = entidades[i];
        }

    QElapsedTimer porArquivo;
    QElapsedTimer total;
    QObject::connect(&geracao, &GeracaoSicom::arquivoFechado, [&](int linha) {
        const FileListRow& row = geracao.arquivos().row(linha);
        out << row.arquivo.leftJustified(14) << row.linhas.rightJustified(9) << " linhas " << row.tamanho.rightJustified(9)
            << QStringLiteral("  %1 s\n").arg(porArquivo.elapsed() / 1000.0, 7, 'f', 2);
        out.flush();
        porArquivo.restart();
    });
    total.start();
    porArquivo.start();
    const GeracaoSicom::Fim fim = geracao.Confirmar(pedido);
    out << QStringLiteral("\nBALANCETE %1, entidade %2: %3 s (%4)\n")
               .arg(pedido.textoMes)
               .arg(entidade)
               .arg(total.elapsed() / 1000.0, 0, 'f', 2)
               .arg(fim == GeracaoSicom::Fim::Concluida ? QStringLiteral("concluída") : QStringLiteral("parada"));
    return fim == GeracaoSicom::Fim::Concluida ? 0 : 1;
}
