#include "config/arvore_vinculos.h"

namespace prestador {

ArvoreVinculos::ArvoreVinculos(Database& db) : m_db(db) {}

void ArvoreVinculos::carregar() {
    m_linhas = m_db.query(QStringLiteral(
        "SELECT VINCODIGO.*,VINGRUPO.VINGRUPONOME FROM VINCODIGO LEFT JOIN VINGRUPO ON "
        "VINGRUPO.VINGRUPO=VINCODIGO.VINGRUPO ORDER BY VINCODIGO.VINGRUPO,VINCODIGO.VINCODIGO"));
    m_grupos.clear();
    m_atual = -1;
    QString anterior;
    for (int i = 0; i < m_linhas.size(); ++i) {
        const Row& r = m_linhas[i];
        const QString grupo = r.text("VINGRUPO") + QStringLiteral("   ") + r.text("VINGRUPONOME");
        if (m_grupos.empty() || grupo != anterior) {
            m_grupos.push_back({grupo, {}});
            anterior = grupo;
        }
        m_grupos.back().vinculos.push_back({r.text("VINGRUPO") + QLatin1Char(' ') + r.text("VINCODIGO") +
                                                QStringLiteral("   ") + r.text("VINCODIGONOME"),
                                            r.text("VINGRUPO"), r.text("VINCODIGO"), i});
    }
}

bool ArvoreVinculos::posicionar(const QString& vingrupo, const QString& vincodigo) {
    if (vingrupo.trimmed().isEmpty() || vincodigo.trimmed().isEmpty()) return false;
    for (int i = 0; i < m_linhas.size(); ++i) {
        if (m_linhas[i].text("VINGRUPO") == vingrupo && m_linhas[i].text("VINCODIGO") == vincodigo) {
            m_atual = i;
            return true;
        }
    }
    return false;
}

}  // namespace prestador
