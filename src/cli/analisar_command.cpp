#include "cli/cli.h"
#include "data/data_module.h"
#include "data/installation.h"
#include "generator/analysis.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

namespace prestador::cli {

namespace {

// Messages of the connection go to the error output; nothing is asked.
class ConsoleMessages : public SilentInteraction {
public:
    void message(Icon, const QString& caption, const QString& text) override {
        QString t = text;
        t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QTextStream(stderr) << caption << ": " << t << "\n";
    }
};

}  // namespace

int analisarCommand(const QStringList& args) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Análise de inconsistências do mês antes da geração do BALANCETE. Termina com 0 quando nada foi "
        "encontrado, 2 quando há inconsistências, 3 em caso de erro e 64 para opções inválidas."));
    p.addHelpOption();
    p.addOption(
        {QStringLiteral("ini"), QStringLiteral("Arquivo de configuração (ZUNA.INI)."), QStringLiteral("arquivo")});
    p.addOption({QStringLiteral("mes"), QStringLiteral("Mês de referência (01 a 12)."), QStringLiteral("MM")});
    p.addOption({QStringLiteral("entidade"), QStringLiteral("Código da entidade."), QStringLiteral("N")});
    QTextStream err(stderr);
    QTextStream out(stdout);
    if (!p.parse(args)) {
        err << p.errorText() << "\n";
        return BadArguments;
    }
    if (p.isSet(QStringLiteral("help"))) {
        out << p.helpText();
        return Ok;
    }
    if (!p.positionalArguments().isEmpty()) {
        err << "Argumento inesperado: " << p.positionalArguments().first() << "\n";
        return BadArguments;
    }
    bool ok = false;
    const int mes = p.value(QStringLiteral("mes")).toInt(&ok);
    if (!ok || mes < 1 || mes > 12) {
        err << "Informe o mês de referência (01 a 12): --mes MM\n";
        return BadArguments;
    }
    const int entidade = p.value(QStringLiteral("entidade")).toInt(&ok);
    if (!ok) {
        err << "Informe o código da entidade: --entidade N\n";
        return BadArguments;
    }
    if (p.isSet(QStringLiteral("ini"))) {
        const QString ini = p.value(QStringLiteral("ini"));
        if (!QFileInfo(ini).isFile()) {
            err << "Arquivo de configuração não encontrado: " << ini << "\n";
            return BadArguments;
        }
        Installation::setConfigFile(ini);
    }

    ConsoleMessages ui;
    int status = Failed;
    try {
        bool terminar = false;
        DM().connect(ui, [&terminar] { terminar = true; });
        if (!terminar) {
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
    DM().disconnect();
    return status;
}

}  // namespace prestador::cli
