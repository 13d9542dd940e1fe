/*
 * Holds the fixed catalogue of monthly reports offered to the user and the lookups into it. Each
 * entry pairs its position and group label with a title, an action kind (report, message or
 * dialog), a form name and either a message text or a function that builds the report. Entry 1
 * shows a text instead of printing. The dialog entries carry only a form name. Some report entries
 * have no builder. `entradaBalancete` finds an entry by its index in the list, and `naoDisponivel`
 * words the notice for an entry from its title.
 */
#include "reports/balancetes/entradas_balancetes.h"

#include "reports/balancetes/alteracoes_orcamentarias.h"
#include "reports/balancetes/aplicacao_recursos.h"
#include "reports/balancetes/balancete_analitico.h"
#include "reports/balancetes/comparativo_despesa.h"
#include "reports/balancetes/comparativo_receita.h"
#include "reports/balancetes/despesa_por_elemento.h"
#include "reports/balancetes/disponibilidade_vinculo.h"
#include "reports/balancetes/empenhos_a_pagar.h"
#include "reports/balancetes/empenhos_emitidos.h"
#include "reports/balancetes/empenhos_pagos.h"
#include "reports/balancetes/termo_conferencia_caixa.h"

namespace prestador::balancetes {

const std::vector<EntradaBalancete>& entradasBalancetes() {
    using A = EntradaBalancete::Acao;
    // The static list is built once, on the first call, and lives for the whole program, so the
    // references and pointers handed out stay valid. Each entry's first number equals its index,
    // which keeps that number and `entradaBalancete`'s position in step.
    static const std::vector<EntradaBalancete> entradas = {
        {0, QStringLiteral("ANEXO I"), QStringLiteral("Balancete Financeiro"), A::Relatorio,
         QStringLiteral("TFrmMen_Anexo_I"), {}, {}, {}},
        {1, QStringLiteral("ANEXO II"), QStringLiteral("Conciliação Bancária"), A::Mensagem, QString(),
         QStringLiteral("Para imprimir a Conciliação Bancária acesse o módulo CONTAS. Vá em CONTAS CORRENTES - "
                        "Conciliação Bancária"),
         {}, {}},
        {2, QStringLiteral("ANEXO III"), QStringLiteral("Comparativo da Receita Orçada com a Arrecadada"), A::Relatorio,
         QStringLiteral("TFrmMen_Anexo_III"), {}, &ComparativoReceita::comparativo, {}},
        {3, QStringLiteral("ANEXO IV"), QStringLiteral("Comparativo da Despesa Autorizada com a Realizada"),
         A::Relatorio, QStringLiteral("TFrmMen_Anexo_IV"), {}, &ComparativoDespesa::montar, {}},
        {4, QStringLiteral("ANEXO V"), QStringLiteral("Relação de Empenhos Emitidos"), A::Relatorio,
         QStringLiteral("TFrmMen_Anexo_V"), {}, &EmpenhosEmitidos::montar, {}},
        {5, QStringLiteral("ANEXO VI"), QStringLiteral("Relação dos Empenhos Pagos"), A::Relatorio,
         QStringLiteral("TFrmMen_Anexo_VI"), {}, &EmpenhosPagos::montar, {}},
        {6, QStringLiteral("ANEXO VII"), QStringLiteral("Relação dos Empenhos a Pagar no Ano"), A::Relatorio,
         QStringLiteral("TFrmMen_Anexo_VII"), {}, &EmpenhosAPagar::montar, {}},
        {7, QStringLiteral("ANEXO VIII"), QStringLiteral("Alterações Orçamentárias"), A::Relatorio,
         QStringLiteral("TFrmMen_Anexo_VIII"), {}, &AlteracoesOrcamentarias::montar, {}},
        {8, QStringLiteral("QUADRO"), QStringLiteral("Rendas Locais"), A::Relatorio,
         QStringLiteral("TFrmMen_Anexo_rendas_Locais"), {}, &ComparativoReceita::rendasLocais, {}},
        {9, QStringLiteral("TERMO"), QStringLiteral("Termo de conferência de Caixa"), A::Relatorio,
         QStringLiteral("TFrmMen_Termo"), {}, &TermoConferenciaCaixa::montar, {}},
        {10, QStringLiteral("SAÚDE"), QStringLiteral("Aplicação dos Recursos na Saúde E.C.29"), A::Relatorio,
         QStringLiteral("TFrmMen_Saude_I"), {}, &AplicacaoRecursos::saude, {}},
        {11, QStringLiteral("ENSINO"), QStringLiteral("Aplicação na Manutenção do Ensino Art. 212 C.F."), A::Relatorio,
         QStringLiteral("TFrm_Ensino_212"), {}, &AplicacaoRecursos::ensino, {}},
        {12, QStringLiteral("FUNDEF/FUNDEB"), QStringLiteral("Aplicação do FUNDEF/FUNDEB - Lei 11.494/97"),
         A::Relatorio, QStringLiteral("TFrm_Ensino_FUNDEF"), {}, &AplicacaoRecursos::fundeb, {}},
        {13, QStringLiteral("OUTROS"), QStringLiteral("Balancete Analítico"), A::Relatorio,
         QStringLiteral("TFrmAnexo_I"), {}, &BalanceteAnalitico::montar, {}},
        {14, QStringLiteral("..."), QStringLiteral("Despesa por Elemento"), A::Relatorio,
         QStringLiteral("TFRM_Mensal_DespElem"), {}, &DespesaPorElemento::montar, {}},
        {15, QStringLiteral("..."), QStringLiteral("Disponibilidade por Codigo de Aplicação"), A::Relatorio,
         QStringLiteral("TFRMDISPONIVEL"), {}, &DisponibilidadeVinculo::montar, {}},
        {16, QStringLiteral("ORÇAMENTO"), QStringLiteral("Análise da Execução para o Exercício Seguinte"), A::Dialogo,
         QStringLiteral("TFrmMediaFicha"), {}, {}, {}},
        {17, QStringLiteral("..."), QStringLiteral("Balancete Financeiro ZUNA"), A::Dialogo,
         QStringLiteral("TFrmFinanceiro"), {}, {}, {}},
        {18, QStringLiteral("..."), QStringLiteral("Acompanhamento Orçamentário"), A::Dialogo,
         QStringLiteral("TFrmAcompOrc"), {}, {}, {}},
    };
    return entradas;
}

QString naoDisponivel(const EntradaBalancete& e) {
    // The report's title is quoted inside the sentence, e.g. "Balancete Financeiro" for entry 0.
    return QStringLiteral("O relatório \"") + e.demonstrativo + QStringLiteral("\" ainda não está disponível.");
}

const EntradaBalancete* entradaBalancete(int posicao) {
    const auto& e = entradasBalancetes();
    // Negative or past-the-end positions give null rather than failing. With the 19 entries
    // listed, 18 is the last valid position and 19 returns null.
    if (posicao < 0 || posicao >= static_cast<int>(e.size())) return nullptr;
    // The pointer refers into the static list, so callers may keep it without copying the entry.
    return &e[static_cast<size_t>(posicao)];
}

}  // namespace prestador::balancetes
