#include "cli/cli.h"
#include "common/resources.h"
#include "common/runtime_env.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
    // Reports are laid out with fonts and painted without a screen.
    prestador::prepareProcessEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prestador::initResources();
    QApplication::setApplicationName(QStringLiteral("prestador-cli"));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return prestador::cli::run(QApplication::arguments());
}
