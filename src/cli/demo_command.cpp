#include "cli/cli.h"
#include "cli/cli_support.h"
#include "demo_installation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace prestador::cli {

namespace {

class ConsoleProgress : public SilentInteraction {
public:
    void status(const QString& text) override {
        QTextStream(stdout) << text << "\n";
    }
};

}  // namespace

int demoCommand(const QStringList& args) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Cria uma instalação de demonstração com um município de exemplo."));
    p.addHelpOption();
    p.addOption({QStringLiteral("pasta"), QStringLiteral("Pasta da instalação."), QStringLiteral("DIR")});
    p.addOption({QStringLiteral("porte"), QStringLiteral("pequeno (padrão) ou grande."), QStringLiteral("porte"),
                 QStringLiteral("pequeno")});
    p.addOption({QStringLiteral("exercicio"), QStringLiteral("Ano do exercício (padrão 2016)."), QStringLiteral("ano"),
                 QStringLiteral("2016")});
    p.addOption({QStringLiteral("substituir"), QStringLiteral("Recria uma instalação existente.")});
    if (const auto status = parseArguments(p, args)) return *status;
    QTextStream err(stderr);
    QTextStream out(stdout);
    if (!p.isSet(QStringLiteral("pasta"))) {
        err << "Informe a pasta: --pasta DIR\n";
        return BadArguments;
    }
    sample::Options options;
    const QString porte = p.value(QStringLiteral("porte"));
    if (porte == QLatin1String("grande"))
        options.size = sample::Size::Large;
    else if (porte != QLatin1String("pequeno")) {
        err << "Porte inválido: " << porte << " (use pequeno ou grande)\n";
        return BadArguments;
    }
    bool ok = false;
    options.exercicio = p.value(QStringLiteral("exercicio")).toInt(&ok);
    if (!ok || options.exercicio < 2000 || options.exercicio > 2100) {
        err << "Exercício inválido: " << p.value(QStringLiteral("exercicio")) << "\n";
        return BadArguments;
    }

    const auto demo = sample::DemoInstallation::at(p.value(QStringLiteral("pasta")), options.exercicio);
    if (demo.exists() && !p.isSet(QStringLiteral("substituir"))) {
        err << "A pasta " << demo.folder << " já contém uma instalação. Use --substituir para recriá-la.\n";
        return Stopped;
    }
    try {
        ConsoleProgress progress;
        demo.create(options, true, &progress);
    } catch (const std::exception& e) {
        err << "Erro: " << QString::fromStdString(e.what()) << "\n";
        return Failed;
    }
    const QString bin = QCoreApplication::applicationDirPath();
    out << "\nInstalação de demonstração criada em " << demo.folder << "\n"
        << "  configuração:        " << demo.iniPath << "\n"
        << "  banco de dados:      " << demo.databasePath << "\n"
        << "  tabelas do TCE:      " << demo.tabdefFolder << "\n\n"
        << "Para usar:\n"
        << "  " << bin << "/prestador --ini " << demo.iniPath << "\n";
    return Ok;
}

}  // namespace prestador::cli
