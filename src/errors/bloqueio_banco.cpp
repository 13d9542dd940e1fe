#include "errors/bloqueio_banco.h"

#include "common/ini_file.h"
#include "data/installation.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace prestador {

namespace {

// The client library named by the configuration: fbclient.dll when it names
// none. A Windows library name means the platform's own client elsewhere.
QString bibliotecaCliente(const QString& dll) {
    const QString nome = dll.trimmed();
#ifdef Q_OS_WIN
    return nome.isEmpty() ? QStringLiteral("fbclient.dll") : nome;
#else
    return nome.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive) ? QString() : nome;
#endif
}

}  // namespace

BloqueioBanco lerBloqueioBanco(const ConnectionSettings& settings) {
    Database db = Database::open(settings);
    struct Fechar {
        Database& db;
        ~Fechar() {
            try {
                db.close();
            } catch (...) {
            }
        }
    } fechar{db};
    BloqueioBanco b;
    const Rows rows = db.query(QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"));
    if (rows.empty()) return b;
    const Row& r = rows.first();
    b.bloqueado = r.text("BLOQBANCO").trimmed() == QLatin1String("S");
    b.nome = r.text("BLOQNOME");
    b.mensagem = r.text("BLOQMSG");
    return b;
}

BloqueioBanco lerBloqueioBancoDaInstalacao() {
    const QString pasta = camIniUsuario(QStringLiteral("ZUNA.INI"), false);
    QString arquivo = QDir(pasta).filePath(Installation::configFileName());
    if (!QFile::exists(arquivo) && pasta == Installation::programFolder()) arquivo = Installation::programConfigPath();
    if (!QFile::exists(arquivo))
        throw std::runtime_error(("arquivo de configuração não encontrado: " + arquivo).toStdString());
    const IniFile ini(arquivo);
    ConnectionSettings settings = exerciseDatabase().settings;
    settings.clientLibrary = bibliotecaCliente(ini.value(QStringLiteral("ZUNA"), QStringLiteral("DLL")));
    return lerBloqueioBanco(settings);
}

}  // namespace prestador
