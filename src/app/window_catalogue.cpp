#include "app/window_catalogue.h"

#include "app/application.h"
#include "config/catec_atual_window.h"
#include "config/config_codlo_window.h"
#include "config/config_receita_window.h"
#include "config/entidade_window.h"
#include "config/extra_config_window.h"
#include "config/municipio_window.h"
#include "data/data_module.h"
#include "data/installation.h"
#include "config/localiza_empresa.h"
#include "generator/generator_window.h"
#include "registries/cad_responsavel_window.h"
#include "registries/dig_anexo_window.h"
#include "registries/selecao_contrato_window.h"
#include "reports/annexes35/anexos35_window.h"
#include "reports/annexes35/monta_dados_anexos.h"
#include "reports/balancetes/frm_anexos_tce.h"
#include "reports/lrf/frm_lrf_simples.h"

#include <QLineEdit>
#include <QRadioButton>

namespace prestador {

namespace {

// The program's message boxes (the application's own when it runs).
Interaction& interacao() {
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance())) return app->interaction();
    static MessageBoxInteraction caixas;
    return caixas;
}

// What the registry windows use from the other subsystems: the entity search
// window and the automatic fill of the contribution annexes.
cadastros::ServicosCadastros servicosCadastros() {
    cadastros::ServicosCadastros s;
    s.pesquisarEmpresa = [](QWidget* parent) -> std::optional<cadastros::EmpresaEscolhida> {
        TFrmPesquisaEmpresa pesquisa(DM().Conexao(), parent);
        if (pesquisa.exec() != QDialog::Accepted) return std::nullopt;
        const Row r = pesquisa.escolhido();
        if (!r.has("EMPRESA")) return std::nullopt;
        return cadastros::EmpresaEscolhida{r.text("EMPRESA").trimmed(), r.text("NOME").trimmed()};
    };
    s.preencherAnexo = [](const QString& anexo, const QString& entidade, const QString& mes) {
        anexos35::MontaDadosAnexos(DM().Conexao(), anexo, entidade, mes, interacao());
    };
    return s;
}

QWidget* anexoDigitado(const char* anexo, QWidget* parent) {
    return new cadastros::TFrmDigAnexo(*cadastros::definicaoAnexo(QLatin1String(anexo)), DM().Conexao(), interacao(),
                                       servicosCadastros(), parent);
}

// The annex catalogue, with the contract selection that annex XVI asks for.
QWidget* catalogoAnexos(QWidget* parent) {
    auto* w = new anexos35::TFrmAnexos35(parent);
    w->setSelecaoDeContratos([](QWidget* p) -> std::optional<anexos35::SelecaoContratos> {
        cadastros::TFSelecaoContrato selecao(DM().Conexao(), interacao(), DM().ExercicioAtual().toInt(), p);
        if (selecao.exec() != QDialog::Accepted) return std::nullopt;
        return anexos35::SelecaoContratos{selecao.EdContratoDe()->text(), selecao.EdContratoAte()->text(),
                                          selecao.RdVigencia()->isChecked()};
    });
    return w;
}

}  // namespace

const std::vector<WindowEntry>& windowCatalogue() {
    using How = WindowEntry::How;
    static const std::vector<WindowEntry> entries = {
        {QStringLiteral("SICOM"), QStringLiteral("Analisador Web"), How::Special, {}},
        {QStringLiteral("SICOM"), QStringLiteral("Gerador TXT"), How::ReplacingChild,
         [](QWidget* parent) -> QWidget* { return TFrmGeraSicom::criar(parent); }},
        {QStringLiteral("SICOM"), QStringLiteral("Gerador XML"), How::Special, {}},
        {QStringLiteral("Configurações"), QStringLiteral("Categoria Econômica"), How::Modal,
         [](QWidget* p) { return new TFrmCatecAtual(DM().Conexao(), interacao(), CaminhoDB(QStringLiteral("TD")), p); }},
        {QStringLiteral("Configurações"), QStringLiteral("Municipio"), How::Modal,
         [](QWidget* p) { return new TFrmMunicipio(DM().Conexao(), interacao(), CaminhoDB(QStringLiteral("TD")), p); }},
        {QStringLiteral("Configurações"), QStringLiteral("Entidade"), How::ReplacingChild,
         [](QWidget* p) { return new TFrmEntidade(DM().Conexao(), interacao(), CaminhoDB(QStringLiteral("TD")), p); }},
        {QStringLiteral("Configurações"), QStringLiteral("Config. Receitas"), How::ReplacingChild,
         [](QWidget* p) { return new TFrmConfigReceita(DM().Conexao(), interacao(), CaminhoDB(QStringLiteral("TD")), p); }},
        {QStringLiteral("Configurações"), QStringLiteral("Tipo de Ficha"), How::ReplacingChild,
         [](QWidget* p) { return new TFrmExtraConfig(DM().Conexao(), interacao(), p); }},
        {QStringLiteral("Configurações"), QStringLiteral("Config. Unidade"), How::Modal,
         [](QWidget* p) { return new TFrmConfigCodlo(DM().Conexao(), interacao(), p); }},
        {QStringLiteral("Cadastros"), QStringLiteral("Responsáveis"), How::Modal,
         [](QWidget* p) { return new cadastros::TFrmCadResponsavel(DM().Conexao(), interacao(), servicosCadastros(), p); }},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo VII"), How::Modal, [](QWidget* p) { return anexoDigitado("VII", p); }},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo VIII"), How::Modal, [](QWidget* p) { return anexoDigitado("VIII", p); }},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo XXIV"), How::Modal, [](QWidget* p) { return anexoDigitado("XXIV", p); }},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo XXV"), How::Modal, [](QWidget* p) { return anexoDigitado("XXV", p); }},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo XXIX"), How::Modal, [](QWidget* p) { return anexoDigitado("XXIX", p); }},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo XXX"), How::Modal, [](QWidget* p) { return anexoDigitado("XXX", p); }},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo XXXI"), How::Modal, [](QWidget* p) { return anexoDigitado("XXXI", p); }},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo XXXII"), How::Modal, [](QWidget* p) { return anexoDigitado("XXXII", p); }},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo XXXIII"), How::Modal, [](QWidget* p) { return anexoDigitado("XXXIII", p); }},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo XXXIV"), How::Modal, [](QWidget* p) { return anexoDigitado("XXXIV", p); }},
        {QStringLiteral("Relatórios"), QStringLiteral("Anexos"), How::Child, &catalogoAnexos},
        {QStringLiteral("Relatórios"), QStringLiteral("Balancete Mensal"), How::Child,
         [](QWidget* parent) -> QWidget* { return new balancetes::TFrmAnexosTCE(parent); }},
        {QStringLiteral("Relatórios"), QStringLiteral("LRF Simples"), How::Child,
         [](QWidget* parent) -> QWidget* { return new lrf::TFrmLRFSimples(parent); }},
    };
    return entries;
}

}  // namespace prestador
