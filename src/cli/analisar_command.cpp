#include "cli/cli.h"
#include "cli/cli_support.h"
#include "data/data_module.h"
#include "data/installation.h"
#include "generator/analysis.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

namespace prestador::cli {

int analisarCommand(const QStringList& args) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Análise de inconsistências do mês antes da geração do BALANCETE. Termina com 0 quando nada foi "
        "encontrado, 2 quando há inconsistências, 3 em caso de erro e 64 para opções inválidas."));
    p.addHelpOption();
    addIniOption(p);
    p.addOption({QStringLiteral("mes"), QStringLiteral("Mês de referência (01 a 12)."), QStringLiteral("MM")});
    p.addOption({QStringLiteral("entidade"), QStringLiteral("Código da entidade."), QStringLiteral("N")});
    if (const auto status = parseArguments(p, args)) return *status;
    QTextStream err(stderr);
    QTextStream out(stdout);
    int mes = 0;
    int entidade = 0;
    if (!readMonthAndEntity(p, mes, entidade)) return BadArguments;
    if (!useIniOption(p, false)) return BadArguments;

    ConsoleMessages ui;
    int status = Failed;
    try {
        const DatabaseSession session(ui);
        if (session.ok()) {
            AnaliseInconsistencias analise(DM().Conexao(), ui);
            const bool encontrou = analise.ANALISAR(QString::number(mes).rightJustified(2, QLatin1Char('0')), entidade);
            for (const QString& linha : analise.linhas()) out << linha << "\n";
            status = encontrou ? Stopped : Ok;
        }
    } catch (const DbError& e) {
        err << "Erro: " << e.message() << "\n";
    } catch (const std::exception& e) {
        err << "Erro: " << QString::fromUtf8(e.what()) << "\n";
    }
    out.flush();
    return status;
}

}  // namespace prestador::cli
