#include "registries/anexo_digitado.h"

#include "common/documento.h"
#include "common/funcoes.h"
#include "errors/descricao_erro.h"


namespace prestador::cadastros {

namespace {

using T = CampoFormulario::Tipo;

CampoFormulario texto(const char* coluna, const char* rotulo, int tamanho) {
    return {QLatin1String(coluna), QString::fromUtf8(rotulo), T::Texto, tamanho};
}
CampoFormulario valor(const char* coluna, const char* rotulo) {
    return {QLatin1String(coluna), QString::fromUtf8(rotulo), T::Valor, 0};
}
CampoFormulario data(const char* coluna, const char* rotulo) {
    return {QLatin1String(coluna), QString::fromUtf8(rotulo), T::Data, 0};
}
const CampoFormulario kMes{QStringLiteral("MES"), QStringLiteral("Mês"), T::Mes, 2};
const CampoFormulario kEntidade{QStringLiteral("ENTIDADE"), QStringLiteral("Entidade"), T::Inteiro, 0};

const QString kMesObrigatorio = QStringLiteral("Campo Mês Obrigatório!");
const QString kEntidadeObrigatoria = QStringLiteral("Campo Entidade Obrigatório!");

using Pares = std::vector<std::pair<QString, QString>>;

Pares pares(std::initializer_list<std::pair<const char*, const char*>> l) {
    Pares out;
    for (const auto& [a, b] : l) out.emplace_back(QString::fromUtf8(a), QString::fromUtf8(b));
    return out;
}

// Annexes VII and VIII: month, entity and the 32 amounts area by area.
DefinicaoAnexo contribuicao(const char* anexo, const char* titulo) {
    DefinicaoAnexo d;
    d.anexo = QLatin1String(anexo);
    d.titulo = QString::fromUtf8(titulo);
    d.tabela = QStringLiteral("TCEMT_ANX_") + d.anexo;
    d.consulta = QStringLiteral("SELECT * FROM ") + d.tabela + QStringLiteral(" ORDER BY entidade, ano, mes ASC");
    d.mensal = true;
    d.contribuicao = true;
    d.campos = {kMes, kEntidade};
    d.grade = pares({{"ENTIDADE", "Entidade"}, {"MES", "Mês"}, {"ANO", "Ano"}});
    const char* tituloColuna[] = {"Saldo Ant. Patronal", "Liquidado Patronal", "Pago Patronal",
                                  "Saldo Dev. Patronal", "Saldo Ant. Servidor", "Liquidado Servidor",
                                  "Pago Servidor",       "Saldo Dev. Servidor"};
    const char* sufixoArea[] = {" (Edu)", " (Sau)", " (Fun)", " (Dem)"};
    int a = 0;
    for (const auto& [prefixo, area] : areasContribuicao()) {
        for (int v = 1; v <= 8; ++v) {
            const QString coluna = prefixo + QStringLiteral("_VALOR") + QString::number(v);
            d.campos.push_back({coluna, rotulosContribuicao()[v - 1], T::Valor, 0});
            d.grade.emplace_back(coluna, QString::fromUtf8(tituloColuna[v - 1]) + QString::fromUtf8(sufixoArea[a]));
        }
        ++a;
    }
    d.obrigatorios = {{QStringLiteral("MES"), kMesObrigatorio}, {QStringLiteral("ENTIDADE"), kEntidadeObrigatoria}};
    d.primeiroCampo = QStringLiteral("MES");
    return d;
}

// The monthly annexes of the pension fund: month, entity and their fields.
DefinicaoAnexo mensal(const char* anexo, const char* tabela, std::vector<CampoFormulario> campos, Pares grade) {
    DefinicaoAnexo d;
    d.anexo = QLatin1String(anexo);
    d.titulo = QStringLiteral("Digitação do Anexo ") + d.anexo;
    d.tabela = QLatin1String(tabela);
    d.consulta = QStringLiteral("SELECT * FROM ") + d.tabela + QStringLiteral(" ORDER BY CODIGO ASCENDING");
    d.mensal = true;
    d.campos = {kMes, kEntidade};
    d.campos.insert(d.campos.end(), campos.begin(), campos.end());
    d.grade = pares({{"ENTIDADE", "Ent."}, {"MES", "Mês"}, {"ANO", "Ano"}});
    d.grade.insert(d.grade.end(), grade.begin(), grade.end());
    d.obrigatorios = {{QStringLiteral("MES"), kMesObrigatorio}, {QStringLiteral("ENTIDADE"), kEntidadeObrigatoria}};
    d.primeiroCampo = QStringLiteral("MES");
    return d;
}

// The annexes dated by a field of their own: entity and their fields.
DefinicaoAnexo datado(const char* anexo, std::vector<CampoFormulario> campos, Pares grade, Pares obrigatorios) {
    DefinicaoAnexo d;
    d.anexo = QLatin1String(anexo);
    d.titulo = QStringLiteral("Digitação do Anexo ") + d.anexo;
    d.tabela = QStringLiteral("TCEMT_ANX_") + d.anexo;
    d.campos = {kEntidade};
    d.campos.insert(d.campos.end(), campos.begin(), campos.end());
    d.grade = std::move(grade);
    d.obrigatorios = {{QStringLiteral("ENTIDADE"), kEntidadeObrigatoria}};
    d.obrigatorios.insert(d.obrigatorios.end(), obrigatorios.begin(), obrigatorios.end());
    d.primeiroCampo = QStringLiteral("ENTIDADE");
    return d;
}

std::vector<DefinicaoAnexo> montarDefinicoes() {
    std::vector<DefinicaoAnexo> v;
    v.push_back(contribuicao("VII", "Digitação do Anexo VII - RPPS"));
    v.push_back(contribuicao("VIII", "Digitação do Anexo VIII - RGPS INSS"));

    DefinicaoAnexo xxiv = datado(
        "XXIV",
        {texto("LEI", "Lei", 20), data("DATA", "Data Lei"), data("VIGENCIA", "Vigência"),
         texto("SEGMENTO", "Segmento", 255), valor("VALOR", "Valor"), texto("TIPOBENEFICIO", "Tipo Benefício", 50),
         texto("FINALIDADE", "Finalidade", 255)},
        pares({{"ENTIDADE", "ENTIDADE"}, {"LEI", "LEI"}, {"DATA", "DATA"}, {"VIGENCIA", "VIGENCIA"}, {"VALOR", "VALOR"}}),
        pares({{"LEI", "Campo Item Obrigatório!"},
               {"DATA", "Campo Data da Lei Obrigatório!"},
               {"VIGENCIA", "Campo Vigência Obrigatório!"},
               {"SEGMENTO", "Campo Segmento Obrigatório!"},
               {"VALOR", "Campo Valor Obrigatório!"},
               {"TIPOBENEFICIO", "Campo Tipo Benefício Obrigatório!"},
               {"FINALIDADE", "Campo Finalidade Obrigatório!"}}));
    xxiv.consulta = QStringLiteral("SELECT * FROM TCEMT_ANX_XXIV ORDER BY CODIGO ASC");
    v.push_back(xxiv);

    DefinicaoAnexo xxv = datado(
        "XXV",
        {texto("LEI", "Lei", 20), data("DATA", "Data Lei"), data("VIGENCIA", "Vigência"),
         texto("EMPRESA", "Empresa Cadastrada", 255)},
        pares({{"ENTIDADE", "ENTIDADE"}, {"LEI", "LEI"}, {"DATA", "DATA"}}),
        pares({{"LEI", "Campo Lei Obrigatório!"},
               {"DATA", "Campo Data da Lei Obrigatório!"},
               {"VIGENCIA", "Campo Vigência Obrigatório!"},
               {"EMPRESA", "Campo Entidade Obrigatório!"}}));
    xxv.consulta = QStringLiteral("SELECT * FROM TCEMT_ANX_XXV ORDER BY CODIGO ASC");
    v.push_back(xxv);

    DefinicaoAnexo xxix = datado(
        "XXIX",
        {data("DATA", "Data Proc."), texto("PROCESSO", "Processo", 20), texto("RESPONSAVEL", "Responsável", 50),
         texto("MOTIVO", "Motivo", 255)},
        // The fourth column shows the person its title names.
        pares({{"ENTIDADE", "Entidade"}, {"DATA", "Data"}, {"PROCESSO", "Processo"}, {"RESPONSAVEL", "Responsável"}}),
        pares({{"DATA", "Campo Data Obrigatório!"},
               {"PROCESSO", "Campo Processo Obrigatório!"},
               {"RESPONSAVEL", "Campo Responsável Obrigatório!"},
               {"MOTIVO", "Campo Motivo Obrigatório!"}}));
    xxix.consulta = QStringLiteral("SELECT * FROM TCEMT_ANX_XXIX ORDER BY CODIGO ASCENDING");
    v.push_back(xxix);

    DefinicaoAnexo xxx = mensal(
        "XXX", "TCEMT_ANX_XXX",
        {texto("PROCESSO", "Processo", 20), texto("PERIODO", "Período das Contas", 50), texto("MOTIVO", "Motivo", 100),
         texto("RESPONSAVEL", "Responsável", 100), texto("CPF", "CPF", 14),
         texto("ENDRESP", "Endereço Responsável", 100), valor("VALOR", "Valor "),
         texto("PROCESSO_TCE", "Processo TCE", 20), texto("CONCLUSAO", "Conclusão", 255)},
        {});
    xxx.grade = pares({{"ENTIDADE", "Entidade"}, {"MES", "Mês"}, {"ANO", "Ano"}, {"PROCESSO", "Processo"},
                       {"PROCESSO_TCE", "Processo TCE/MT"}});
    const Pares xxxObrigatorios = pares({{"PROCESSO", "Campo Processo Obrigatório!"},
                                         {"PERIODO", "Campo Período das Contas Obrigatório!"},
                                         {"RESPONSAVEL", "Campo Responsável Obrigatório!"},
                                         {"CPF", "Campo CPF do Responsável Obrigatório!"}});
    xxx.obrigatorios.insert(xxx.obrigatorios.end(), xxxObrigatorios.begin(), xxxObrigatorios.end());
    xxx.campoCpf = QStringLiteral("CPF");
    v.push_back(xxx);

    DefinicaoAnexo xxxi = mensal(
        "XXXI", "TCEMS_ANX_XXXI",
        {valor("VALOR_SERV_PRF", "Contrib. Servidores da Prefeitura"),
         valor("VALOR_SERV_CAM", "Contrib. Servidores da Câmara"),
         valor("VALOR_SERV_ADM", "Contrib. Serv. da Admin. Indireta"),
         valor("VALOR_PATR_PRF", "Contrib. Patronal da Prefeitura"),
         valor("VALOR_PATR_CAM", "Contrib. Patronal da Câmara"),
         valor("VALOR_PATR_ADM", "Contrib. Patron. Admin. Indireta"),
         valor("VALOR_INAT_PEN", "Contrib. Inativos e Pensionistas"),
         valor("VALOR_APLC_FIN", "Resultado de Aplic. Financeiras"),
         valor("VALOR_COMP_FIN", "Receb. Compensação Financeira"),
         valor("VALOR_MULT_JUR", "Recebimento de Multas e Juros"), valor("VALOR_OUTR_REC", "Outras Receitas"),
         valor("VALOR_TOTAL", "Valor Total")},
        pares({{"VALOR_SERV_PRF", "Contrib. Serv. Prefeitura"},
               {"VALOR_SERV_CAM", "Contrib. Serv. Câmara"},
               {"VALOR_SERV_ADM", "Contrib. Serv. Adm. Indireta"},
               {"VALOR_PATR_PRF", "Contrib. Patronal da Prefeitura"},
               {"VALOR_PATR_CAM", "Contrib. Patronal da Câmara"},
               {"VALOR_PATR_ADM", "Contrib. Patron. Admin. Indireta"},
               {"VALOR_INAT_PEN", "Contrib. Inativos e Pensionistas"},
               {"VALOR_APLC_FIN", "Resultado de Aplic. Financeiras"},
               {"VALOR_COMP_FIN", "Receb. Compensação Financeira"},
               {"VALOR_MULT_JUR", "Recebimento de Multas e Juros"},
               {"VALOR_OUTR_REC", "Outras Receitas"},
               {"VALOR_TOTAL", "Valor Total"}}));
    xxxi.proximoCodigo = true;
    v.push_back(xxxi);

    DefinicaoAnexo xxxii = mensal("XXXII", "TCEMT_ANX_XXXII",
                                  {valor("VL_PROV", "Prov./Pensões"), valor("VL_OUTR", "Outros Ben.Prev."),
                                   valor("VL_DADM", "Despesa Admin."), valor("VL_DAPL", "Desp.Aplic.Finan.")},
                                  pares({{"VL_PROV", "Proventos e Pensões"},
                                         {"VL_OUTR", "Outros Ben.Previdenciários"},
                                         {"VL_DADM", "Despesas Admin."},
                                         {"VL_DAPL", "Desp.com Aplic. Financeira"}}));
    v.push_back(xxxii);

    v.push_back(mensal("XXXIII", "TCEMT_ANX_XXXIII",
                       {valor("VL_PREF", "Vlr. Prefeitura"), valor("VL_CAMA", "Vlr. Câmara"),
                        valor("VL_ADMI", "Vlr. Admin. Ind."), valor("VL_INAT", "Vlr. Inativos")},
                       pares({{"VL_PREF", "Vlr. Prefeitura"},
                              {"VL_CAMA", "Vlr. Câmara"},
                              {"VL_ADMI", "Vlr. Admin. Indireta"},
                              {"VL_INAT", "Vlr. Inativos e Pensionistas"}})));

    v.push_back(mensal("XXXIV", "TCEMT_ANX_XXXIV",
                       {valor("AL_PATRONAL", "Alíq. Patronal"), valor("AL_SERVIDOR", "Alíq. Servidor"),
                        valor("AL_INATIVOS", "Alíq. Inativos"), valor("AL_PENSIONI", "Alíq. Pensionista"),
                        texto("FU_PATRONAL", "Fundamento Legal Patrontal", 255),
                        texto("FU_SERVIDOR", "Fundamento Legal Servidores", 255),
                        texto("FU_INATIVOS", "Fundamento Legal Inativos", 255),
                        texto("FU_PENSIONI", "Fundamento Legal Pensionistas", 255)},
                       pares({{"AL_PATRONAL", "Alíq.Patronal"},
                              {"AL_SERVIDOR", "Alíq.Servidor"},
                              {"AL_INATIVOS", "Alíq.Inativo"},
                              {"AL_PENSIONI", "Alíq.Pensionista"}})));
    return v;
}

bool erroDoBanco(const std::exception& e) {
    return dynamic_cast<const DbError*>(&e) || dynamic_cast<const RowNotFound*>(&e);
}

}  // namespace

const CampoFormulario* DefinicaoAnexo::campo(const QString& coluna) const {
    for (const CampoFormulario& c : campos)
        if (c.coluna == coluna) return &c;
    return nullptr;
}

const std::vector<std::pair<QString, QString>>& areasContribuicao() {
    static const std::vector<std::pair<QString, QString>> a = {{QStringLiteral("ED"), QStringLiteral("Educação")},
                                                               {QStringLiteral("SA"), QStringLiteral("Saúde")},
                                                               {QStringLiteral("FU"), QStringLiteral("Fundeb 60%")},
                                                               {QStringLiteral("DE"), QStringLiteral("Demais Segurados")}};
    return a;
}

const QStringList& rotulosContribuicao() {
    static const QStringList r = {QStringLiteral("Saldo Anterior não Transferido"), QStringLiteral("Liquidado no Mês"),
                                  QStringLiteral("Transferido no Mês"),            QStringLiteral("Saldo Devedor p/Mês seguinte"),
                                  QStringLiteral("Saldo Anterior não Recolhido"),  QStringLiteral("Retido no Mês"),
                                  QStringLiteral("Recolhido no Mês"),              QStringLiteral("Saldo Devedor p/Mês seguinte")};
    return r;
}

const std::vector<DefinicaoAnexo>& definicoesAnexos() {
    static const std::vector<DefinicaoAnexo> d = montarDefinicoes();
    return d;
}

const DefinicaoAnexo* definicaoAnexo(const QString& anexo) {
    for (const DefinicaoAnexo& d : definicoesAnexos())
        if (d.anexo == anexo) return &d;
    return nullptr;
}

AnexoDigitado::AnexoDigitado(const DefinicaoAnexo& definicao, Database& db, Interaction& ui)
    : m_def(definicao), m_ui(ui), m_tabela(db, definicao.tabela, {QStringLiteral("CODIGO")}) {
    m_tabela.setQuery(m_def.consulta);
    for (const auto& [coluna, titulo] : m_def.grade) m_tabela.setTitle(coluna, titulo);
    for (const CampoFormulario& c : m_def.campos)
        if (c.tipo == CampoFormulario::Tipo::Valor) m_tabela.setAlignment(c.coluna, Qt::AlignRight | Qt::AlignVCenter);
}

void AnexoDigitado::abrir() {
    m_linha = -1;
    m_tabela.open();
}

TextosFormulario AnexoDigitado::textos(int linha) const {
    TextosFormulario t;
    const bool tem = linha >= 0 && linha < m_tabela.rowCount();
    for (const CampoFormulario& c : m_def.campos)
        t[c.coluna] = tem && m_tabela.columnIndex(c.coluna) >= 0 ? c.texto(m_tabela.value(linha, c.coluna)) : QString();
    return t;
}

QString AnexoDigitado::exercicio() {
    const Rows r = db().query(QStringLiteral("SELECT MEXER FROM CADCLI"));
    return r.empty() ? QString() : r.first().text("MEXER").trimmed();
}

int AnexoDigitado::incluir() {
    if (editando()) cancelar();
    int codigo = 0;
    if (m_def.proximoCodigo) {
        const Rows r = db().query(QStringLiteral("SELECT MAX(CODIGO) AS CODIGO FROM ") + m_def.tabela);
        codigo = r.empty() || r.first().isNull("CODIGO") ? 1 : static_cast<int>(r.first().integer("CODIGO")) + 1;
    }
    m_linha = m_tabela.appendRow({{QStringLiteral("CODIGO"), codigo}});
    return m_linha;
}

bool AnexoDigitado::alterar(int linha) {
    if (m_tabela.rowCount() == 0) {
        m_ui.warning(QStringLiteral("Não há Registros para Alterar!"));
        return false;
    }
    if (editando()) cancelar();
    m_linha = qBound(0, linha, m_tabela.rowCount() - 1);
    return true;
}

AnexoDigitado::Confirmacao AnexoDigitado::confirmar(const TextosFormulario& textos) {
    Confirmacao r;
    if (!editando()) return r;
    auto textoDe = [&](const QString& coluna) {
        const auto it = textos.find(coluna);
        return it == textos.end() ? QString() : it->second;
    };
    try {
        for (const auto& [coluna, mensagem] : m_def.obrigatorios) {
            const CampoFormulario* c = m_def.campo(coluna);
            // Dates are checked on their value, the others on the typed text.
            const bool vazio = c && c->tipo == CampoFormulario::Tipo::Data ? c->valor(textoDe(coluna)).isNull()
                                                                            : Empty(textoDe(coluna));
            if (vazio) {
                m_ui.warning(mensagem);
                r.campo = coluna;
                return r;
            }
        }
        std::vector<std::pair<QString, Value>> valores;
        for (const CampoFormulario& c : m_def.campos) valores.emplace_back(c.coluna, c.valor(textoDe(c.coluna)));
        for (const auto& [coluna, v] : valores) m_tabela.setValue(m_linha, coluna, v);
    } catch (const CampoInvalido& e) {
        m_ui.warning(e.mensagem());
        r.campo = e.coluna();
        return r;
    }
    // The monthly annexes belong to the exercise of the database.
    if (m_def.mensal) m_tabela.setValue(m_linha, u"ANO", exercicio());

    const bool novo = m_tabela.rowState(m_linha) == BufferedTable::RowState::Inserted;
    try {
        db().transaction([&] {
            if (m_def.proximoCodigo && novo) {
                // Taken again inside the transaction, so that a row stored by
                // another station since "Incluir" keeps its code.
                const Rows c = db().query(QStringLiteral("SELECT MAX(CODIGO) AS CODIGO FROM ") + m_def.tabela);
                m_tabela.setValue(m_linha, u"CODIGO",
                                  c.empty() || c.first().isNull("CODIGO") ? 1 : c.first().integer("CODIGO") + 1);
            }
            m_tabela.writeChanges();
        });
        m_tabela.acceptChanges();
    } catch (const std::exception& e) {
        if (!erroDoBanco(e)) throw;
        m_ui.error(QStringLiteral("Erro ao Gravar o Registro!"));
        return r;
    }
    m_linha = -1;
    r.gravado = true;
    return r;
}

void AnexoDigitado::cancelar() {
    if (db().inTransaction()) db().rollback();
    if (editando() && m_linha < m_tabela.rowCount()) m_tabela.revertRow(m_linha);
    m_linha = -1;
}

bool AnexoDigitado::excluir(int linha) {
    if (m_tabela.rowCount() == 0) {
        m_ui.warning(QStringLiteral("Não há Registros para Excluir!"));
        return false;
    }
    if (editando()) cancelar();
    return m_tabela.removeAndSave(qBound(0, linha, m_tabela.rowCount() - 1), m_ui);
}

bool AnexoDigitado::verificarCpf(const QString& texto) {
    if (OnlyDigit(texto).isEmpty()) return true;
    // Digits, blanks, ".", "-", "/" and the "_" of a box not typed to the end.
    QString semMarcas = texto;
    semMarcas.remove(QLatin1Char('_'));
    if (CpfValido(semMarcas)) return true;
    m_ui.warning(QStringLiteral("CPF do responsável Inválido!"));
    return false;
}

std::optional<QString> AnexoDigitado::nomeEntidade(const QString& codigo) {
    bool ok = false;
    const qint64 empresa = codigo.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    const Rows r = db().query(QStringLiteral("select empresa, nome from TABEMPRESA where empresa = ?"), {empresa});
    if (r.empty()) return std::nullopt;
    return r.first().text("NOME").trimmed();
}

int AnexoDigitado::preencherAutomaticamente(const QString& mes, const QString& entidade, const Preenchimento& preencher) {
    if (Empty(mes) || Empty(entidade)) {
        m_ui.message(Interaction::Icon::Information, QString(),
                     QStringLiteral("É Necessário informar Empresa e Periodo antes de Prosseguir!"));
        return incluir();
    }
    const QString mesLembrado = mes.left(2);
    const QString entidadeLembrada = entidade;
    if (editando()) cancelar();
    try {
        if (preencher) preencher(m_def.anexo, entidadeLembrada, mesLembrado);
    } catch (const std::exception& e) {
        abrir();
        m_ui.error(QStringLiteral("Não foi possível preencher os valores automaticamente: ") +
                   describeError(std::current_exception()).message);
        return -1;
    }
    abrir();
    // Editing starts on the row just filled (the first row when it is not there).
    bool ok = false;
    const int n = mesLembrado.trimmed().toInt(&ok);
    const QString mes2 = ok ? IntZero(n, 2) : mesLembrado;
    int linha = m_tabela.locate({QStringLiteral("ENTIDADE"), QStringLiteral("MES"), QStringLiteral("ANO")},
                                {entidadeLembrada.trimmed(), mes2, exercicio()});
    if (m_tabela.rowCount() == 0) return incluir();
    return alterar(linha < 0 ? 0 : linha) ? m_linha : -1;
}

}  // namespace prestador::cadastros
