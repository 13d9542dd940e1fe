#include "generator/balancete/consulta_parametrizada.h"

#include <QRegularExpression>
#include <stdexcept>

namespace prestador {

ConsultaParametrizada::ConsultaParametrizada(const QString& textoComNomes) {
    static const QRegularExpression marcador(QStringLiteral(R"(:([A-Za-z_][A-Za-z0-9_]*))"));
    qsizetype desde = 0;
    QRegularExpressionMatchIterator it = marcador.globalMatch(textoComNomes);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        m_sql += QStringView(textoComNomes).mid(desde, m.capturedStart() - desde);
        m_sql += QLatin1Char('?');
        m_nomes << m.captured(1).toUpper();
        desde = m.capturedEnd();
    }
    m_sql += QStringView(textoComNomes).mid(desde);
}

Params ConsultaParametrizada::parametros(const QHash<QString, Value>& valores) const {
    Params params;
    params.reserve(static_cast<size_t>(m_nomes.size()));
    for (const QString& nome : m_nomes) {
        const auto it = valores.constFind(nome);
        if (it == valores.constEnd())
            throw std::logic_error(QStringLiteral("Parâmetro %1 sem valor na instrução:\n%2").arg(nome, m_sql).toStdString());
        params.push_back(*it);
    }
    return params;
}

Rows ConsultaParametrizada::executa(Database& db, const QHash<QString, Value>& valores) const {
    return db.prepare(m_sql).query(parametros(valores));
}

}  // namespace prestador
