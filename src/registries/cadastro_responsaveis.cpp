/*
 * Holds the data and edit state behind the responsible-persons dialog: the field table, the
 * filtered list of persons, and one person opened by entity and code. abrir fills RESPONSAVEIS
 * once from the signatory columns of TABEMPRESA when it is empty, and then opens the list. The
 * person moves from Consulta to Insercao through inserir, or to Alteracao through alterar. ok
 * validates, converts and writes it in a transaction, and cancelar drops the change; both return
 * to Consulta. Failures are reported through Interaction instead of propagating, except in the
 * lookups.
 */
#include "registries/cadastro_responsaveis.h"

#include "common/documento.h"
#include "common/funcoes.h"
#include "errors/descricao_erro.h"

namespace prestador::cadastros {

namespace {

using T = CampoFormulario::Tipo;

// One signatory kept on the entity table: the suffix of its columns, the
// column of its office, the suffix of the older term columns and the role it
// takes in the registry.
struct Signatario {
    // Appended to prefixes such as NOME_, END_ and FONE_ to name this signatory's columns on
    // TABEMPRESA.
    const char* sufixo;
    const char* cargo;
    const char* sufixoMandato;
    // Stored as TIPO_RELAT. It may contain non-ASCII text, so it is read with fromUtf8.
    const char* tipoRelat;
};

const Signatario kSignatarios[] = {
    {"CONT", "CARGO_CONTADOR", "CONTADOR", "CONTADOR"},
    {"TESOU", "CARGO_TESOU", "TESOUREIRO", "TESOUREIRO"},
    {"ORDENA", "CARGO_ORDENA", "ORDENADOR", "ORDENADOR"},
    {"FINAN", "CARGO_FINAN", "FINANCAS", "FINANÇAS"},
    {"AUTORID", "CARGO_AUTORID", "AUTORIDADE", "AUTORIDADE"},
    // The manager signs as the authority.
    {"GESTOR", "CARGO_GESTOR", "GESTOR", "AUTORIDADE"},
};

// A column missing from the row gives an empty string instead of failing.
QString texto(const Row& r, const QString& coluna) {
    return r.has(coluna) ? r.text(coluna).trimmed() : QString();
}

// A term of office typed as text on the entity: the column the entity window
// edits, or else the older one; a text that is not a date gives none.
Value mandato(const Row& r, const QString& prefixo, const Signatario& s) {
    // For example, prefix INIMANDATO_ with the accountant entry reads INIMANDATO_CONT, and when
    // that is blank it reads INIMANDATO_CONTADOR.
    QString t = texto(r, prefixo + QLatin1String(s.sufixo));
    if (t.isEmpty()) t = texto(r, prefixo + QLatin1String(s.sufixoMandato));
    const QDate d = Value(t).toDate();
    return d.isValid() ? Value(d) : Value();
}

Value ouNulo(const QString& s) {
    // Empty texts are stored as NULL, not as empty strings.
    return s.isEmpty() ? Value() : Value(s);
}

const QString kErroSalvar = QStringLiteral("ERRO ao Salvar o Registro: ");
const QString kErroExcluir = QStringLiteral("ERRO ao Excluir o Registro: ");

// Reads the exception being handled, so it is only meaningful inside a catch block, where both
// callers use it.
QString mensagemDoErro() {
    return describeError(std::current_exception()).message;
}

}  // namespace

// The order of this table is the order used by textos and ok.
const std::vector<CampoFormulario>& CadastroResponsaveis::campos() {
    static const std::vector<CampoFormulario> c = {
        {QStringLiteral("CODIGO"), QStringLiteral("Código:"), T::Inteiro, 0},
        {QStringLiteral("EMPRESA"), QStringLiteral("Entidade:"), T::Inteiro, 0},
        {QStringLiteral("NOME"), QStringLiteral("Nome do Responsável:"), T::Texto, 60},
        {QStringLiteral("CARGO"), QStringLiteral("Cargo do Responsável:"), T::Texto, 50},
        {QStringLiteral("TIPO_RELAT"), QStringLiteral("Tipo de Cargo:"), T::Texto, 30},
        {QStringLiteral("CPF"), QStringLiteral("CPF:"), T::Texto, 14},
        {QStringLiteral("RG"), QStringLiteral("RG:"), T::Texto, 14},
        {QStringLiteral("ORGAO_EXP"), QStringLiteral("Órgão Exped.:"), T::Texto, 10},
        {QStringLiteral("ENDERECO"), QStringLiteral("Endereço:"), T::Texto, 50},
        {QStringLiteral("NUMERO"), QStringLiteral("Numero:"), T::Texto, 4},
        {QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento:"), T::Texto, 50},
        {QStringLiteral("BAIRRO"), QStringLiteral("Bairro:"), T::Texto, 30},
        {QStringLiteral("MUNICIPIO"), QStringLiteral("Cidade:"), T::Texto, 60},
        {QStringLiteral("ESTADO"), QStringLiteral("Estado:"), T::Texto, 2},
        {QStringLiteral("CEP"), QStringLiteral("Cep:"), T::Texto, 8},
        {QStringLiteral("DDDFONE"), QStringLiteral("DDD:"), T::Texto, 2},
        {QStringLiteral("FONE"), QStringLiteral("Telefone:"), T::Texto, 8},
        {QStringLiteral("EMAIL"), QStringLiteral("E-Mail:"), T::Texto, 50},
        {QStringLiteral("FILIACAO"), QStringLiteral("Filiação:"), T::Texto, 40},
        {QStringLiteral("DATA_INICIO"), QStringLiteral("Inicio do Mandato:"), T::Data, 0},
        {QStringLiteral("DATA_FIM"), QStringLiteral("Fim do Mandato:"), T::Data, 0},
        {QStringLiteral("MATRICULA"), QStringLiteral("Nº da Matricula:"), T::Texto, 30},
        {QStringLiteral("CRC"), QStringLiteral("CRC"), T::Texto, 20},
        {QStringLiteral("UF_CRC"), QStringLiteral("UF CRC"), T::Texto, 2},
    };
    return c;
}

// Linear search. An unknown column gives nullptr.
const CampoFormulario* CadastroResponsaveis::campo(const QString& coluna) {
    for (const CampoFormulario& c : campos())
        if (c.coluna == coluna) return &c;
    return nullptr;
}

const QStringList& CadastroResponsaveis::tiposCargo() {
    static const QStringList t = {QStringLiteral("AUTORIDADE"), QStringLiteral("CONTADOR"),
                                  QStringLiteral("FINANÇAS"),   QStringLiteral("GESTOR"),
                                  QStringLiteral("ORDENADOR"),  QStringLiteral("TESOUREIRO")};
    return t;
}

const QStringList& CadastroResponsaveis::ufs() {
    static const QStringList u = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                                  "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
    return u;
}

QString CadastroResponsaveis::cpfPontuado(const QString& texto) {
    // A blank text, spaces included, is returned unchanged.
    return texto.trimmed().isEmpty() ? texto : MascaraCnpjCpfCei(texto);
}

CadastroResponsaveis::CadastroResponsaveis(Database& db, Interaction& ui)
    : m_db(db),
      m_ui(ui),
      m_lista(db),
      m_pessoa(db, QStringLiteral("RESPONSAVEIS"), {QStringLiteral("EMPRESA"), QStringLiteral("CODIGO")}) {
    m_lista.setTitle(u"EMPRESA", QStringLiteral("Entidade"));
    m_lista.setTitle(u"CODIGO", QStringLiteral("Código"));
    m_lista.setTitle(u"NOME", QStringLiteral("Nome"));
    m_lista.setTitle(u"CARGO", QStringLiteral("Cargo"));
}

void CadastroResponsaveis::abrir() {
    // The import runs first so the rows it adds appear in the list opened next.
    FazImportacaoTabEmpresa();
    FazSQLResponsavel();
    m_estado = Estado::Consulta;
}

int CadastroResponsaveis::AchaProxRegistro() {
    const Rows r = m_db.query(QStringLiteral("SELECT MAX(CODIGO) AS CODIGO FROM RESPONSAVEIS"));
    // The maximum is taken over the whole table, not per entity. An empty table gives NULL and so
    // 1, and a maximum of 41 gives 42.
    return r.empty() || r.first().isNull("CODIGO") ? 1 : static_cast<int>(r.first().integer("CODIGO")) + 1;
}

int CadastroResponsaveis::FazImportacaoTabEmpresa() {
    // Imports only into an empty table, so reopening the dialog never duplicates persons.
    if (m_db.query(QStringLiteral("SELECT FIRST 1 CODIGO FROM RESPONSAVEIS")).size() > 0) return 0;
    int incluidos = 0;
    try {
        m_db.transaction([&] {
            // 22 placeholders bound in column order, with MATRICULA, COMPLEMENTO and ATIVO left
            // NULL. The execute list below must stay in step with this column list.
            const Statement inserir = m_db.prepare(QStringLiteral(
                "INSERT INTO RESPONSAVEIS (EMPRESA, CODIGO, NOME, MATRICULA, CARGO, TIPO_RELAT, RG, ORGAO_EXP, CPF, "
                "ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, MUNICIPIO, ESTADO, CEP, DDDFONE, FONE, FILIACAO, "
                "DATA_INICIO, DATA_FIM, EMAIL, CRC, UF_CRC, ATIVO) "
                "VALUES (?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)"));
            // The table is empty here, so codes start at 1 and run across all entities. Entity 1
            // with two signatories gets codes 1 and 2, and the next entity continues at 3.
            int codigo = AchaProxRegistro();
            for (const Row& e : m_db.query(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA"))) {
                for (const Signatario& s : kSignatarios) {
                    const QString x = QLatin1String(s.sufixo);
                    auto col = [&](const char* prefixo) { return texto(e, QLatin1String(prefixo) + x); };
                    const QString nome = col("NOME_");
                    // A signatory with no name on the entity is skipped.
                    if (nome.isEmpty()) continue;
                    const QString endereco = col("END_");
                    const QString fone = OnlyDigit(col("FONE_"));
                    // Only the accountant entry takes the entity's CRC_CONT and UF_CRC_CONT. The
                    // others get NULL CRC fields.
                    const bool contador = QLatin1String(s.tipoRelat) == QLatin1String("CONTADOR");
                    inserir.execute({e.integer("EMPRESA"), codigo++, nome, ouNulo(texto(e, QLatin1String(s.cargo))),
                                     QString::fromUtf8(s.tipoRelat), ouNulo(col("RG_")), ouNulo(col("RG_EMISSOR_")),
                                     ouNulo(col("CPF_")), ouNulo(endereco), ouNulo(Right(OnlyDigit(endereco), 4)),
                                     ouNulo(col("BAIRRO_")), ouNulo(col("CIDADE_")), ouNulo(col("UF_")),
                                     ouNulo(col("CEP_")), ouNulo(fone.left(2)), ouNulo(fone.mid(2, 10).left(8)),
                                     ouNulo(col("FILIACAO_")), mandato(e, QStringLiteral("INIMANDATO_"), s),
                                     mandato(e, QStringLiteral("FIMMANDATO_"), s), ouNulo(col("EMAIL_")),
                                     contador ? ouNulo(texto(e, QStringLiteral("CRC_CONT"))) : Value(),
                                     contador ? ouNulo(texto(e, QStringLiteral("UF_CRC_CONT"))) : Value()});
                    ++incluidos;
                }
            }
        });
    } catch (const std::exception& e) {
        // Any failure is reported and counted as no import. Opening the dialog continues.
        m_ui.warning(QStringLiteral("Não foi possível trazer os responsáveis do cadastro de entidades: ") +
                     mensagemDoErro());
        return 0;
    }
    return incluidos;
}

void CadastroResponsaveis::FazSQLResponsavel() {
    // Clearing the filter and its parameters together keeps the placeholders and their values
    // matched.
    m_filtro.clear();
    m_filtroParams.clear();
    reabrirLista();
}

bool CadastroResponsaveis::pesquisar(Pesquisa tipo, const QString& texto) {
    if (tipo == Pesquisa::Codigo) {
        bool ok = false;
        // Surrounding spaces are ignored, so " 12 " searches code 12. Text that is not a number is
        // refused with a message, and the previous filter and list stay.
        const qint64 codigo = texto.trimmed().toLongLong(&ok);
        if (!ok) {
            m_ui.information(QStringLiteral("Informe o código do responsável (somente números) para pesquisar!"));
            return false;
        }
        m_filtro = QStringLiteral(" WHERE CODIGO = ?");
        m_filtroParams = {codigo};
    } else {
        m_filtro = QStringLiteral(" WHERE NOME LIKE ?");
        // Matches the text anywhere in the name. An empty text gives %%, which matches every
        // non-null name.
        m_filtroParams = {QLatin1Char('%') + texto + QLatin1Char('%')};
    }
    reabrirLista();
    return true;
}

void CadastroResponsaveis::reabrirLista() {
    // The filter sits between the column list and the ORDER BY, and its parameters are bound with
    // it, so both must always be set together.
    m_lista.setQuery(QStringLiteral("SELECT EMPRESA, CODIGO, CPF, NOME, CARGO FROM RESPONSAVEIS") + m_filtro +
                         QStringLiteral(" ORDER BY EMPRESA, CODIGO"),
                     m_filtroParams);
    m_lista.open();
}

QString CadastroResponsaveis::contador() const {
    // With five rows this reads ".: 5 Registros encontrados.".
    return QStringLiteral(".: ") + QString::number(m_lista.rowCount()) + QStringLiteral(" Registros encontrados.");
}

void CadastroResponsaveis::abrirPessoa(int empresa, int codigo) {
    m_pessoa.setQuery(QStringLiteral("SELECT * FROM RESPONSAVEIS RS WHERE EMPRESA = ? AND CODIGO = ?"),
                      {empresa, codigo});
    m_pessoa.open();
}

bool CadastroResponsaveis::carregar(int empresa, int codigo) {
    abrirPessoa(empresa, codigo);
    // Loading always leaves any edit state and returns to Consulta.
    m_estado = Estado::Consulta;
    return carregado();
}

bool CadastroResponsaveis::carregarDaLista(int linha) {
    // A negative row or one past the end is refused without touching the loaded person.
    if (linha < 0 || linha >= m_lista.rowCount()) return false;
    return carregar(static_cast<int>(m_lista.value(linha, u"EMPRESA").toInt()),
                    static_cast<int>(m_lista.value(linha, u"CODIGO").toInt()));
}

TextosFormulario CadastroResponsaveis::textos() const {
    TextosFormulario t;
    for (const CampoFormulario& c : campos())
        t[c.coluna] = carregado() && m_pessoa.columnIndex(c.coluna) >= 0 ? c.texto(m_pessoa.value(0, c.coluna))
                                                                          : QString();
    return t;
}

std::optional<QString> CadastroResponsaveis::nomeEntidade(const QString& codigo) {
    bool ok = false;
    // Text that is not a number gives nullopt, as does a code with no entity.
    const qint64 empresa = codigo.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    const Rows r = m_db.query(QStringLiteral("select empresa, nome from TABEMPRESA where empresa = ?"), {empresa});
    if (r.empty()) return std::nullopt;
    return r.first().text("NOME").trimmed();
}

QString CadastroResponsaveis::nomeEntidadeAtual() {
    if (!carregado()) return QString();
    return nomeEntidade(m_pessoa.text(0, u"EMPRESA")).value_or(QString());
}

void CadastroResponsaveis::inserir() {
    // Opens the person model on key 0/0 and then appends a row holding only the next code. That
    // code is provisional until ok.
    abrirPessoa(0, 0);
    m_pessoa.appendRow({{QStringLiteral("CODIGO"), AchaProxRegistro()}});
    m_estado = Estado::Insercao;
}

bool CadastroResponsaveis::alterar() {
    // Only a loaded person can be altered.
    if (!carregado()) return false;
    m_estado = Estado::Alteracao;
    return true;
}

CadastroResponsaveis::Resultado CadastroResponsaveis::ok(const TextosFormulario& textos) {
    Resultado r;
    if (!editando() || !carregado()) return r;
    auto t = [&](const char* coluna) {
        const auto it = textos.find(QLatin1String(coluna));
        return it == textos.end() ? QString() : it->second;
    };
    auto recusa = [&](const char* coluna, const QString& mensagem) {
        m_ui.warning(mensagem);
        r.campo = QLatin1String(coluna);
        return r;
    };
    // Checked in this order: entity, then CPF only when one was typed, then role. The first
    // refusal warns and names its field for the dialog to focus.
    if (Empty(t("EMPRESA"))) return recusa("EMPRESA", QStringLiteral("Código da Empresa do Responsável precisa ser Informado!"));
    if (!Empty(t("CPF")) && !CpfValido(t("CPF"))) return recusa("CPF", QStringLiteral("CPF do Responsável Inválido!"));
    if (Empty(t("TIPO_RELAT"))) return recusa("TIPO_RELAT", QStringLiteral("Tipo de Cargo necessário informar!"));

    // The typed texts become the person's values; one that its column cannot
    // take is named and its field focused.
    std::vector<std::pair<QString, Value>> valores;
    // Every text is converted before any is set, so a rejected field leaves m_pessoa untouched.
    // CODIGO is skipped because it is read-only, and on insertion it is taken again below.
    try {
        for (const CampoFormulario& c : campos()) {
            if (c.coluna == QLatin1String("CODIGO")) continue;
            const auto it = textos.find(c.coluna);
            if (it != textos.end()) valores.emplace_back(c.coluna, c.valor(it->second));
        }
    } catch (const CampoInvalido& e) {
        m_ui.warning(e.mensagem());
        r.campo = e.coluna();
        return r;
    }
    for (const auto& [coluna, valor] : valores) m_pessoa.setValue(0, coluna, valor);

    try {
        m_db.transaction([&] {
            // The code is taken again inside the transaction: another station
            // may have stored a person since "Inserir" showed it.
            if (m_estado == Estado::Insercao) m_pessoa.setValue(0, u"CODIGO", AchaProxRegistro());
            m_pessoa.writeChanges();
        });
        // Changes are accepted only after the transaction returns without throwing.
        m_pessoa.acceptChanges();
    } catch (const std::exception& e) {
        m_ui.message(Interaction::Icon::Error, QStringLiteral("Atenção"), kErroSalvar + mensagemDoErro());
        // A failed save keeps the editing state, so the user can correct and press Ok again.
        return r;
    }
    m_estado = Estado::Consulta;
    r.gravado = true;
    // Reopened so the list shows the stored values or the new person.
    reabrirLista();
    return r;
}

void CadastroResponsaveis::cancelar() {
    // Rolls back an open transaction before the model is touched.
    if (m_db.inTransaction()) m_db.rollback();
    if (m_estado == Estado::Insercao) {
        // For an insertion, reopening on 0/0 drops the appended row. For an alteration,
        // cancelChanges restores the loaded values.
        abrirPessoa(0, 0);
    } else {
        m_pessoa.cancelChanges();
    }
    m_estado = Estado::Consulta;
}

bool CadastroResponsaveis::excluir() {
    // Refused while editing or with nothing loaded.
    if (!carregado() || editando()) return false;
    try {
        m_db.transaction([&] {
            m_pessoa.removeRow(0);
            m_pessoa.writeChanges();
        });
        m_pessoa.acceptChanges();
    } catch (const std::exception& e) {
        m_pessoa.open();  // the person comes back as stored
        m_ui.message(Interaction::Icon::Error, QStringLiteral("Atenção"), kErroExcluir + mensagemDoErro());
        return false;
    }
    m_ui.information(QStringLiteral("Responsável excluido com Sucesso!"));
    reabrirLista();
    return true;
}

bool CadastroResponsaveis::navegar(Direcao direcao) {
    try {
        if (!m_lista.isOpen()) reabrirLista();
        const int n = m_lista.rowCount();
        if (n == 0) return false;
        // Finds the loaded person in the list by its entity and code. When no person is loaded or
        // the person is not in the filtered list, atual is -1, and Anterior and Proximo both go to
        // row 0.
        int atual = carregado() ? m_lista.locate({QStringLiteral("EMPRESA"), QStringLiteral("CODIGO")},
                                                 {m_pessoa.text(0, u"EMPRESA"), m_pessoa.text(0, u"CODIGO")})
                                : -1;
        int alvo = 0;
        switch (direcao) {
        case Direcao::Primeiro: alvo = 0; break;
        case Direcao::Ultimo: alvo = n - 1; break;
        // The moves are clamped, not wrapped. With 5 rows and atual 4, Proximo stays on row 4, and
        // Anterior from row 0 stays on row 0.
        case Direcao::Anterior: alvo = atual < 0 ? 0 : qMax(0, atual - 1); break;
        case Direcao::Proximo: alvo = atual < 0 ? 0 : qMin(n - 1, atual + 1); break;
        }
        return carregarDaLista(alvo);
    } catch (const std::exception&) {
        m_ui.error(QStringLiteral("Erro ao Abrir o Registro!"));
        return false;
    }
}

}  // namespace prestador::cadastros
