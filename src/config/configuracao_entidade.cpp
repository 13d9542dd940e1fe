/*
 * Edits the court data of TABEMPRESA entities through a buffered table. seletorOrgaos builds the
 * organ list from the court file and CADCLI's municipality and keeps it in m_orgaos; escolherOrgao
 * and confirmar look items up there, so a selector must be filled before an organ is chosen.
 * confirmar checks the required address fields, the organ, and that no other entity holds the
 * organ, then saves. verificarCpf only warns.
 */
#include "config/configuracao_entidade.h"

#include "common/documento.h"

namespace prestador {

namespace {

struct CampoObrigatorio {
    const char16_t* campo;
    const char16_t* mensagem;
};

// Checked in this order by confirmar. The first blank field stops the check, and its column name
// is returned so its control can take the focus.
const CampoObrigatorio kObrigatorios[] = {
    {u"BAIRRO_AUTORID",
     u"O campo Bairro da Autoridade é de preenchimento obrigatório para validação dos arquivos SICOM"},
    {u"CEP_AUTORID", u"O campo CEP da Autoridade é de preenchimento obrigatório para validação dos arquivos SICOM"},
    {u"CIDADE_AUTORID",
     u"O campo Cidade da Autoridade é de preenchimento obrigatório para validação dos arquivos SICOM"},
    {u"UF_AUTORID", u"O campo UF da Autoridade é de preenchimento obrigatório para validação dos arquivos SICOM"},
};

struct CampoCpf {
    const char16_t* campo;
    const char16_t* mensagem;
};

// Only these columns have a CPF message. verificarCpf matches the column name without regard to
// case.
const CampoCpf kCpfs[] = {
    {u"CPF_AUTORID", u"Campo CPF DA AUTORIDADE Inválido!"},
    {u"CPF_CONT", u"Campo CPF DO CONTADOR Inválido!"},
    {u"CPF_TESOU", u"Campo CPF DO TESOUREIRO Inválido!"},
    {u"CPF_ORDENA", u"Campo CPF DO AUTORIZADOR DE DESPESA Inválido!"},
    {u"CPF_FINAN", u"Campo CPF DO SECRETÁRIO DE FINANÇAS Inválido!"},
};

}  // namespace

ConfiguracaoEntidade::ConfiguracaoEntidade(Database& db, Interaction& ui, const QString& pastaTabelas)
    : m_ui(ui), m_pasta(pastaTabelas), m_entidades(db, QStringLiteral("TABEMPRESA"), {QStringLiteral("EMPRESA")}) {
    m_entidades.setQuery(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA ASC"));
    m_entidades.setTitle(u"EMPRESA", QStringLiteral("Entidade"));
    m_entidades.setTitle(u"NOME", QStringLiteral("Nome da Entidade"));
}

void ConfiguracaoEntidade::abrir() {
    m_entidades.open();
}

ConfiguracaoEntidade::Seletor ConfiguracaoEntidade::seletorOrgaos(int linha) {
    const OrgaosMunicipio lista = OrgaosMunicipio::carregar(m_pasta);
    // If CADCLI has no row, the municipality code is empty.
    const Rows cliente = m_entidades.database().query(QStringLiteral("select Cod_Munic from cadcli"));
    const QString municipio = cliente.empty() ? QString() : cliente.first().text("COD_MUNIC");
    m_orgaos = lista.orgaos(municipio);

    Seletor s;
    // A row out of range gives no code, so nothing is selected.
    const QString codigo =
        linha >= 0 && linha < m_entidades.rowCount() ? m_entidades.text(linha, u"CODAUDESP").trimmed() : QString();
    for (const OrgaosMunicipio::Orgao& o : m_orgaos) {
        // Only the first organ with the entity's code is selected and supplies the type text.
        // Example: if the code matches the third organ, selecionado becomes 2.
        if (!codigo.isEmpty() && o.codOrgao == codigo && s.selecionado < 0) {
            s.selecionado = static_cast<int>(s.itens.size());
            s.tipo = o.tipoTexto();
        }
        s.itens << o.item();
    }
    // With no code, nothing is selected even when the list has items. A code that is not found
    // falls back to the first item, and tipo stays empty.
    if (codigo.isEmpty())
        s.selecionado = -1;
    else if (s.selecionado < 0 && !s.itens.isEmpty())
        s.selecionado = 0;
    return s;
}

QString ConfiguracaoEntidade::escolherOrgao(int linha, const QString& item) {
    // Items are matched to organs by code alone. If no selector was filled, m_orgaos is empty and
    // the row is left unchanged.
    const QString codigo = codigoDoItem(item);
    for (const OrgaosMunicipio::Orgao& o : m_orgaos) {
        if (o.codOrgao != codigo) continue;
        m_entidades.setValue(linha, u"CODAUDESP", o.codOrgao);
        m_entidades.setValue(linha, u"TIPO_TCE", o.codTipoOrgao);
        return o.tipoTexto();
    }
    return {};
}

// Empty and valid CPFs pass. An invalid CPF in a column not listed in kCpfs also passes, without a
// warning.
bool ConfiguracaoEntidade::verificarCpf(const QString& campo, const QString& cpf) {
    if (cpf.trimmed().isEmpty() || CpfValido(cpf)) return true;
    for (const CampoCpf& c : kCpfs) {
        if (campo.compare(QString::fromUtf16(c.campo), Qt::CaseInsensitive) == 0) {
            m_ui.warning(QString::fromUtf16(c.mensagem));
            return false;
        }
    }
    return true;
}

ConfiguracaoEntidade::Confirmacao ConfiguracaoEntidade::confirmar(int linha, const QString& itemOrgao) {
    for (const CampoObrigatorio& c : kObrigatorios) {
        if (m_entidades.text(linha, c.campo).trimmed().isEmpty()) {
            m_ui.error(QString::fromUtf16(c.mensagem));
            return {false, QString::fromUtf16(c.campo)};
        }
    }
    const QString codigo = codigoDoItem(itemOrgao);
    if (codigo.isEmpty()) {
        m_ui.error(QStringLiteral(
            "O campo Orgão da Entidade é de preenchimento obrigatório para validação dos arquivos SICOM"));
        return {false, QStringLiteral("ORGAO")};
    }
    // The organ code belongs to one entity only: any other entity holding it
    // refuses the choice.
    const Rows outra = m_entidades.database().query(
        QStringLiteral("SELECT FIRST 1 EMPRESA FROM TABEMPRESA WHERE CODAUDESP = ? AND EMPRESA <> ?"),
        {codigo.left(2), m_entidades.value(linha, u"EMPRESA")});
    if (!outra.empty()) {
        m_ui.error(QStringLiteral("Este Código de Orgão ja esta sendo utilizado por outra Entidade. Escolha Outro!"));
        return {false, QStringLiteral("ORGAO")};
    }
    // What the selector shows is what is stored.
    if (m_entidades.text(linha, u"CODAUDESP").trimmed() != codigo) escolherOrgao(linha, itemOrgao);
    // A failed save returns the default Confirmacao, which is not stored and has an empty field;
    // callers read this as a database error.
    if (!m_entidades.save(m_ui)) return {};
    return {true, QString()};
}

void ConfiguracaoEntidade::cancelar(int linha) {
    // Rows out of range are ignored.
    if (linha >= 0 && linha < m_entidades.rowCount()) m_entidades.revertRow(linha);
}

}  // namespace prestador
