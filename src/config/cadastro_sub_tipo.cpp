#include "config/cadastro_sub_tipo.h"

#include "config/configuracao_comum.h"

namespace prestador {

namespace {

void informar(Interaction& ui, const QString& caption, const QString& texto) {
    ui.message(Interaction::Icon::Information, caption, texto);
}

}  // namespace

const QStringList& CadastroSubTipo::itensTipo() {
    static const QStringList itens = {QStringLiteral("01 - Depósitos / Consignações"),
                                      QStringLiteral("04 - Transferências Financeiras ")};
    return itens;
}

int CadastroSubTipo::tipoDoItem(const QString& item) {
    return item.size() >= 2 ? item.mid(1, 1).toInt() : 0;
}

QString CadastroSubTipo::itemDoTipo(qint64 codTipo) {
    return itensTipo().at(codTipo != 1 ? 1 : 0);
}

CadastroSubTipo::CadastroSubTipo(Database& db, Interaction& ui)
    : m_ui(ui),
      m_subTipos(db, QStringLiteral("TCEMS_TIPOEXTRA"), {QStringLiteral("CODTIPO"), QStringLiteral("CODSUBTIPO")}) {
    m_subTipos.setQuery(QStringLiteral("select * from tcems_tipoextra"));
    m_subTipos.setTitle(u"CODTIPO", QStringLiteral("Código Tipo"));
    m_subTipos.setTitle(u"CODSUBTIPO", QStringLiteral("Código Sub Tipo"));
    m_subTipos.setTitle(u"DESCSUBTIPO", QStringLiteral("Descrição Sub Tipo"));
    BufferedTable::Messages m;
    m.deleteError = QStringLiteral("Erro ao Excluir o Regitro!!!");
    m.deleted = QStringLiteral("Registro Excluído com Sucesso!!!");
    m_subTipos.setMessages(m);
}

void CadastroSubTipo::abrir() {
    m_subTipos.open();
    m_modo = Modo::Consulta;
    m_linha = -1;
}

void CadastroSubTipo::incluir() {
    m_subTipos.open();
    m_linha = m_subTipos.appendRow();
    m_modo = Modo::Inclusao;
}

bool CadastroSubTipo::alterar(int linha) {
    if (m_subTipos.rowCount() == 0 || linha < 0 || linha >= m_subTipos.rowCount()) {
        informar(m_ui, QStringLiteral("Informação"), QStringLiteral("Não existem registros para alterar!!!"));
        return false;
    }
    m_linha = linha;
    m_modo = Modo::Alteracao;
    return true;
}

CadastroSubTipo::Verificacao CadastroSubTipo::verificarCodigo(int tipo, const QString& codigo) {
    bool ok = false;
    const qint64 numero = codigo.trimmed().toLongLong(&ok);
    if (!ok) return {};
    if ((tipo == 1 && numero < 5) || (tipo == 4 && numero < 4)) {
        informar(m_ui, QStringLiteral("Informação"),
                 QStringLiteral("Este código já é utilizado por um item já cadastrado de forma obrigatória!\r"
                                "Deve ser incluído um número código acima de 4"));
        return {false, false};
    }
    const Row r = m_subTipos.database()
                      .query(QStringLiteral("select count(1) as Existe, (select max(coalesce(CodSubTipo +1 ,0)) "
                                            "as Maximo from tcems_tipoextra  where CodTipo = ?) from tcems_tipoextra "
                                            "where codsubtipo = ? and CodTipo = ? "),
                             {tipo, numero, tipo})
                      .first();
    if (r.integer("EXISTE") != 0) {
        informar(m_ui, QStringLiteral("Informação"),
                 QStringLiteral("Este código já foi utilizado!\rCódigo indicado para utilização ") + r.text("MAXIMO"));
        return {false, true};
    }
    return {};
}

bool CadastroSubTipo::confirmar(const QString& itemTipo, const QString& codigo, const QString& descricao) {
    if (m_modo == Modo::Consulta || m_linha < 0) return false;
    const int tipo = tipoDoItem(itemTipo);
    if (tipo == 0) {
        informar(m_ui, QString(), QStringLiteral("Selecione o Tipo de Lançamento!!!"));
        return false;
    }
    if (codigo.trimmed().isEmpty()) {
        informar(m_ui, QString(), QStringLiteral("Informe o Código do SubTipo!!!"));
        return false;
    }
    // A new code is checked again here, whether or not the box was left.
    if (m_modo == Modo::Inclusao && !verificarCodigo(tipo, codigo).aceito) return false;
    m_subTipos.setValue(m_linha, u"CODTIPO", tipo);
    m_subTipos.setValue(m_linha, u"CODSUBTIPO", codigo.trimmed());
    m_subTipos.setValue(m_linha, u"DESCSUBTIPO", descricao.isEmpty() ? Value() : Value(descricao));
    if (!m_subTipos.save(m_ui)) return false;
    avisarSalvo(m_ui);
    abrir();
    return true;
}

bool CadastroSubTipo::excluir(int linha) {
    if (m_subTipos.rowCount() == 0 || linha < 0 || linha >= m_subTipos.rowCount()) {
        informar(m_ui, QStringLiteral("Informação"), QStringLiteral("Não existem registros para excluir!!!"));
        return false;
    }
    if (!m_subTipos.removeAndSave(linha, m_ui)) return false;
    m_modo = Modo::Consulta;
    m_linha = -1;
    return true;
}

void CadastroSubTipo::cancelar() {
    if (m_linha >= 0 && m_linha < m_subTipos.rowCount()) m_subTipos.revertRow(m_linha);
    m_modo = Modo::Consulta;
    m_linha = -1;
}

int CadastroSubTipo::localizar(qint64 codTipo, qint64 codSubTipo) const {
    return m_subTipos.locate({QStringLiteral("CODTIPO"), QStringLiteral("CODSUBTIPO")},
                             {QString::number(codTipo), QString::number(codSubTipo)});
}

}  // namespace prestador
