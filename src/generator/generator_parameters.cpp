#include "generator/generator_parameters.h"

#include "common/ini_file.h"

#include <QDir>

namespace prestador {

namespace {

const QString secao = QStringLiteral("TCEMS");

QString caminhoDoArquivo(const QString& pasta) { return QDir(pasta).filePath(ParametrosGerador::nomeArquivo()); }

int inteiro(const IniFile& ini, const QString& chave, int padrao) {
    bool ok = false;
    const int v = ini.value(secao, chave).toInt(&ok);
    return ok ? v : padrao;
}

}  // namespace

ParametrosGerador ParametrosGerador::ler(const QString& pasta) {
    IniFile ini(caminhoDoArquivo(pasta));
    ParametrosGerador p;
    p.caminho = ini.value(secao, QStringLiteral("CAMINHO"));
    p.cbMes = inteiro(ini, QStringLiteral("CBMES"), 0);
    p.cbTipoBal = inteiro(ini, QStringLiteral("CBTIPOBAL"), 0);
    p.tipoArquivo = inteiro(ini, QStringLiteral("TIPOARQUIVO"), 0);
    return p;
}

bool ParametrosGerador::gravar(const QString& pasta) const {
    IniFile ini(caminhoDoArquivo(pasta));
    ini.setValue(secao, QStringLiteral("CAMINHO"), caminho);
    ini.setValue(secao, QStringLiteral("CBMES"), QString::number(cbMes));
    ini.setValue(secao, QStringLiteral("CBTIPOBAL"), QString::number(cbTipoBal));
    ini.setValue(secao, QStringLiteral("TIPOARQUIVO"), QString::number(tipoArquivo));
    return ini.save();
}

}  // namespace prestador
