#include "reports/balancetes/filtro_entidade.h"

namespace prestador::balancetes {

void FiltroEntidade::consolidado() {
    m_porEntidade = false;
    m_codEmp.clear();
    m_nome.clear();
}

void FiltroEntidade::porEntidade() {
    m_porEntidade = true;
    m_codEmp.clear();
    m_nome.clear();
}

void FiltroEntidade::escolher(const QString& codEmp, const QString& nome) {
    m_codEmp = codEmp.trimmed();
    m_nome = m_codEmp.isEmpty() ? QString() : nome;
}

int FiltroEntidade::entidade() const {
    bool ok = false;
    const int n = m_codEmp.trimmed().toInt(&ok);
    return ok ? n : 0;
}

CondicaoPesquisa FiltroEntidade::condicao(const QString& alias) const {
    CondicaoPesquisa c;
    if (!m_porEntidade) return c;
    c.sql = QStringLiteral(" AND ") + alias + QStringLiteral(".EMPRESA = ?");
    bool ok = false;
    const int n = m_codEmp.trimmed().toInt(&ok);
    // A code that is not a number matches no entity.
    c.params.push_back(ok ? Value(n) : Value());
    return c;
}

bool validarMesEEntidade(bool temMes, const FiltroEntidade& entidade, Interaction& ui) {
    if (!temMes) {
        ui.information(QStringLiteral("Escolha o Mês de Referência !"));
        return false;
    }
    if (entidade.faltaEntidade()) {
        ui.information(QStringLiteral("Escolha a Entidade!"));
        return false;
    }
    return true;
}

void acrescentar(CondicaoPesquisa& destino, const CondicaoPesquisa& mais) {
    destino.sql += mais.sql;
    destino.params.insert(destino.params.end(), mais.params.begin(), mais.params.end());
}

}  // namespace prestador::balancetes
