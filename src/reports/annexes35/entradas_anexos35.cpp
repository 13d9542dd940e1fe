/*
 * Defines the fixed table of the thirty-nine catalogue entries and small helpers around it. The
 * table is built on the first call of entradasAnexos35 and lives until exit, so pointers returned
 * by entradaAnexo35 stay valid. Each entry's position equals its index in the vector. The window
 * uses that index as its row number, and the catalogue uses it as its state key. naoDisponivel,
 * mensagemPessoal and mensagemLc101 give the texts shown when an entry cannot be printed here.
 */
#include "reports/annexes35/entradas_anexos35.h"

namespace prestador::anexos35 {

namespace {

using A = EntradaAnexo::Acao;

// Builds entries produced inside this module, with the action defaulting to Relatorio. The texts
// are UTF-8 literals converted with fromUtf8, so accented descriptions keep their letters. The
// last member is value-initialised.
EntradaAnexo anexo(int posicao, const char* numero, const char* demonstrativo, const char* janela,
                   A acao = A::Relatorio) {
    return {posicao, QString::fromUtf8(numero), QString::fromUtf8(demonstrativo), acao, QString::fromUtf8(janela), {}};
}

// Builds personnel-system entries: the action is Pessoal, the window name is empty and the last
// member is value-initialised.
EntradaAnexo pessoal(int posicao, const char* numero, const char* demonstrativo) {
    return {posicao, QString::fromUtf8(numero), QString::fromUtf8(demonstrativo), A::Pessoal, QString(), {}};
}

}  // namespace

const std::vector<EntradaAnexo>& entradasAnexos35() {
    // A function-local static, initialised once (thread-safe since C++11) and never rebuilt.
    // Positions must run 0, 1, 2… in vector order. The annex numerals skip XIV and XXIII, so
    // numerals and positions diverge: ANEXO XV sits at position 13 and ANEXO XXIV at 21.
    static const std::vector<EntradaAnexo> e = {
        anexo(0, "ANEXO I", "Cadastro dos Responsáveis", "TFrmPrest_Anexo_I"),
        anexo(1, "ANEXO II", "Balancete de Verificação do Sistema Financeiro", "TFrmPrest_Anexo_II", A::Balancete),
        anexo(2, "ANEXO III", "Balancete de Verificação do Sistema Orçamentário", "TFrmPrest_Anexo_III", A::Balancete),
        anexo(3, "ANEXO IV", "Demonstrativo das Ocorrências Mensais relativas aos repasses Concedidos",
              "TFrmPrest_Anexo_IV"),
        anexo(4, "ANEXO V", "Demonstrativo Analítico dos Repasses Recebidos", "TFrmPrest_Anexo_V"),
        anexo(5, "ANEXO VI",
              "Demonstrativo Analítico das ocorrências Mensais Relativas às Receitas e Despesas Extraorçamentárias;",
              "TFrmPrest_Anexo_VI"),
        anexo(6, "ANEXO VII",
              "Demonstrativo Analítico das Ocorrências Mensais Relativas às Contrib. Previd. ao Regime Próprio de "
              "Previd. Social (RPPS)",
              "TFrmPrest_Anexo_VII"),
        anexo(7, "ANEXO VIII",
              "Demonstrativo Analítico das Ocorrências Mensais Relat. às Contrib. Previd. ao Reg. Geral de Previd. "
              "Social (RGPS – INSS)",
              "TFrmPrest_Anexo_VIII"),
        anexo(8, "ANEXO IX", "Demonstrativo Analítico das Ocorrências Mensais Relativas a Adiantamentos Concedidos;",
              "TFrmPrest_Anexo_IX"),
        anexo(9, "ANEXO X", "Demonstrativo Analítico das Ocorrências Mensais Relativas a Diárias Concedidas;",
              "TFrmPrest_Anexo_X"),
        pessoal(10, "ANEXO XI", "Demonstrativo Analítico do Lotacionograma"),
        pessoal(11, "ANEXO XII", "Demonstrativo Analítico das Ocorrências Mensais Relativas ao Pessoal Admitido;"),
        pessoal(12, "ANEXO XIII",
                "Demonstrativo Analítico das Ocorrências Mensais Relativas ao Pessoal Exonerado/Demitido;"),
        pessoal(13, "ANEXO XV",
                "Demonstrativo Analítico das Ocorrências Mensais Relativas aos Concursos Públicos para Admissão de "
                "Pessoal;"),
        anexo(14, "ANEXO XVI",
              "Demonstrativo/Planilha dos Contratos com Vigência Ultrapassando o Exercício Financeiro;",
              "TFrmPrest_Anexo_XVI", A::Contratos),
        anexo(15, "ANEXO XVII", "Demonstrativo/Contrato/Instrumentos Hábeis/Provenientes de Processo Licitatório;",
              "TFrmPrest_Anexo_XVII"),
        anexo(16, "ANEXO XVIII", "Demonstrativo/Contratos/Termos Aditivos;", "TFrmPrest_Anexo_XVIII"),
        anexo(17, "ANEXO XIX", "Demonstrativo Analítico das Ocorrências Mensais Relativas a Alterações Contratuais;",
              "TFrmPrest_Anexo_XIX"),
        anexo(18, "ANEXO XX", "Demonstrativo Analítico das Ocorrências Mensais Relativas a Convênios;",
              "TFrmPrest_Anexo_XX"),
        anexo(19, "ANEXO XXI",
              "Demonstrativo Analítico das Ocorrências Mensais Relativas a Alterações de Convênios;",
              "TFrmPrest_Anexo_XXI"),
        anexo(20, "ANEXO XXII",
              "Demonstrativo Analítico das Ocorrências Mensais Relativas a Transferências de Convênios Recebidas e "
              "Concedidas;",
              "TFrmPrest_Anexo_XXII"),
        anexo(21, "ANEXO XXIV",
              "Demonstrativo Analítico das Ocorrências Mensais Relativas a Benefícios Fiscais Concedidos;",
              "TFrmPrest_Anexo_XXIV"),
        anexo(22, "ANEXO XXV", "Demonstrativo Analítico do Cadastro de Beneficiários de Benefícios Fiscais;",
              "TFrmPrest_Anexo_XXV"),
        anexo(23, "ANEXO XXVI",
              "Demonstrativo Analítico das Ocorrências Mensais Relativas a Bens Móveis e Imóveis Adquiridos;",
              "TFrmPrest_Anexo_XXVI"),
        anexo(24, "ANEXO XXVII",
              "Demonstrativo Analítico das Ocorrências Mensais Relativas a bens Móveis e Imóveis Baixados;",
              "TFrmPrest_Anexo_XXVII"),
        anexo(25, "ANEXO XXVIII", "Demonstrativo Analítico das Contas Bancárias;", "TFrmPrest_Anexo_XXVIII"),
        anexo(26, "ANEXO XXIX", "Demonstrativo dos Processos de Tomadas de Contas Especiais Iniciados no mês;",
              "TFrmPrest_Anexo_XXIX"),
        anexo(27, "ANEXO XXX", "Demonstrativo dos Processos de Tomadas de Contas Especiais Concluídos no mês;",
              "TFrmPrest_Anexo_XXX"),
        anexo(28, "ANEXO XXXI",
              "Demonstrativo Analítico das Ocorrências Mensais Relativas às Origens dos Recursos Previdenciários;",
              "TFrmPrest_Anexo_XXXI"),
        anexo(29, "ANEXO XXXII", "Demonstrativo Analítico da Utilização dos recursos;", "TFrmPrest_Anexo_XXXII"),
        anexo(30, "ANEXO XXXIII",
              "Demonstrativo do Valor Total da Remuneração Utilizada como base de Cálculo da Contribuição "
              "Previdenciária;",
              "TFrmPrest_Anexo_XXXIII"),
        anexo(31, "ANEXO XXXIV", "Demonstrativo das Alíquotas de Contribuição ao RPPS;", "TFrmPrest_Anexo_XXXIV"),
        pessoal(32, "ANEXO XXXV",
                "Demonstrativo dos Benefícios Previd. Custeados pelo RPPS (Termo da Avaliação Atuarial e da Lei da "
                "Previdência);"),
        pessoal(33, "ANEXO XXXVI", "Demonstrativo Analítico dos Aposentados e Pensionistas do RPPS;"),
        pessoal(34, "ANEXO XXXVII",
                "Demonstrativo dos Processos de Concessão de Benefícios pelo RPPS, cujos Benef. com Tempo de Serv. "
                "Certif. pelo RGPS;"),
        pessoal(35, "ANEXO XXXVIII",
                "Demonstrativo Analítico dos Beneficiários do Salário família e Auxílio Reclusão pelo RPPS;"),
        pessoal(36, "ANEXO XXXIX",
                "Demonstrativo Analítico dos Servidores Vinculados ao RPPS: Cedidos, Licenciados e Afastados;"),
        pessoal(37, "ANEXO XL",
                "Demonstrativo da Remuneração, Proventos e Pensões dos Segurados Vinculados ao RPPS no Exercício "
                "Anterior;"),
        {38, QStringLiteral("ANEXO 12 - LEI 4320/64"), QStringLiteral("Balancete Orçamentário"), A::Lc101, QString(), {}},
    };
    // Returns a reference to the static, so callers never copy the table.
    return e;
}

const EntradaAnexo* entradaAnexo35(int posicao) {
    const auto& e = entradasAnexos35();
    // A negative or past-the-end position, such as -1 from a missing current item, gives nullptr,
    // and clicar and gerar then do nothing.
    if (posicao < 0 || posicao >= static_cast<int>(e.size())) return nullptr;
    return &e[static_cast<size_t>(posicao)];
}

QString naoDisponivel(const EntradaAnexo& e) {
    QString titulo = e.demonstrativo;
    // Drops one trailing semicolon. For example, ANEXO XVIII gives "O ANEXO XVIII
    // (Demonstrativo/Contratos/Termos Aditivos) ainda não está disponível."
    if (titulo.endsWith(QLatin1Char(';'))) titulo.chop(1);
    return QStringLiteral("O ") + e.anexo + QStringLiteral(" (") + titulo +
           QStringLiteral(") ainda não está disponível.");
}

QString mensagemPessoal() {
    // Shown by clicar for the Pessoal entries. Lines are split with \r, as in the catalogue's
    // other messages.
    return QStringLiteral("Este Relatório esta disponivel no Sistema Integrado de Pessoal (SIP)!\rImpressão Cancelada!");
}

QString mensagemLc101() {
    // Shown by executar for the Lc101 entry at position 38 (annex 12). The text also ends with the
    // cancelled-printing notice.
    return QStringLiteral("Este Relatório esta disponivel no Módulo LC 101.\rAcesse modulo LC 101 > S.T.N. >> RREO 407 "
                          ">>> Anexo I\rImpressão Cancelada!");
}

}  // namespace prestador::anexos35
