#include "generator/balancete/especificacao_receita.h"

namespace prestador {

namespace {
const QString kCodigo = QStringLiteral("codigo");
const QString kEspecificacao = QStringLiteral("ESPECIFICACAO");
}  // namespace

EspecificacaoReceita::EspecificacaoReceita(const CourtTable& tabela) : m_tabela(tabela) {
    const QStringList codigos = tabela.values(kCodigo);
    for (int i = 0; i < codigos.size(); ++i) {
        QString semPontos = codigos[i];
        semPontos.remove(QLatin1Char('.'));
        if (!m_semPontos.contains(semPontos)) m_semPontos.insert(semPontos, i);
    }
}

QString EspecificacaoReceita::operator()(const QString& rubrica) const {
    int linha = m_tabela.find(kCodigo, rubrica);
    if (linha < 0) linha = m_semPontos.value(rubrica, -1);
    return linha < 0 ? QString() : m_tabela.text(linha, kEspecificacao).trimmed();
}

}  // namespace prestador
