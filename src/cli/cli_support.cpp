#include "cli/cli_support.h"

#include "cli/cli.h"
#include "data/data_module.h"
#include "data/installation.h"

#include <QFileInfo>
#include <QTextStream>

namespace prestador::cli {

QString consoleText(const QString& text) {
    QString t = text;
    return t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void ConsoleMessages::message(Icon, const QString& caption, const QString& text) {
    QTextStream(stderr) << caption << ": " << consoleText(text) << "\n";
    ++count;
}

bool ConsoleMessages::ask(const QString&, const QString& text, Answer) {
    return respondidasSim.contains(text);
}

std::optional<int> parseArguments(QCommandLineParser& p, const QStringList& args) {
    QTextStream err(stderr);
    if (!p.parse(args)) {
        err << p.errorText() << "\n";
        return BadArguments;
    }
    if (p.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << p.helpText();
        return Ok;
    }
    if (!p.positionalArguments().isEmpty()) {
        err << "Argumento inesperado: " << p.positionalArguments().first() << "\n";
        return BadArguments;
    }
    return std::nullopt;
}

bool readMonthAndEntity(const QCommandLineParser& p, int& mes, int& entidade) {
    QTextStream err(stderr);
    bool ok = false;
    mes = p.value(QStringLiteral("mes")).toInt(&ok);
    if (!ok || mes < 1 || mes > 12) {
        err << "Informe o mês de referência (01 a 12): --mes MM\n";
        return false;
    }
    entidade = p.value(QStringLiteral("entidade")).toInt(&ok);
    if (!ok) {
        err << "Informe o código da entidade: --entidade N\n";
        return false;
    }
    return true;
}

void addIniOption(QCommandLineParser& p) {
    p.addOption({QStringLiteral("ini"), QStringLiteral("Arquivo de configuração (ZUNA.INI)."), QStringLiteral("arquivo")});
}

bool useIniOption(const QCommandLineParser& p, bool required) {
    QTextStream err(stderr);
    if (!p.isSet(QStringLiteral("ini"))) {
        if (required) err << "Informe --ini\n";
        return !required;
    }
    const QString ini = p.value(QStringLiteral("ini"));
    if (!QFileInfo(ini).isFile()) {
        err << "Arquivo de configuração não encontrado: " << ini << "\n";
        return false;
    }
    Installation::setConfigFile(ini);
    return true;
}

DatabaseSession::DatabaseSession(Interaction& ui) {
    DM().connect(ui, [this] { m_ok = false; });
}

DatabaseSession::~DatabaseSession() {
    DM().disconnect();
}

}  // namespace prestador::cli
