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
#include "generator/generator_window.h"
#include "reports/balancetes/frm_anexos_tce.h"
#include "reports/lrf/frm_lrf_simples.h"

namespace prestador {

namespace {

// The program's message boxes (the application's own when it runs).
Interaction& interacao() {
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance())) return app->interaction();
    static MessageBoxInteraction caixas;
    return caixas;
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
        {QStringLiteral("Cadastros"), QStringLiteral("Responsáveis"), How::Modal, {}},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo VII"), How::Modal, {}},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo VIII"), How::Modal, {}},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo XXIV"), How::Modal, {}},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo XXV"), How::Modal, {}},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo XXIX"), How::Modal, {}},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo XXX"), How::Modal, {}},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo XXXI"), How::Modal, {}},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo XXXII"), How::Modal, {}},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo XXXIII"), How::Modal, {}},
        {QStringLiteral("Cadastros"), QStringLiteral("Anexo XXXIV"), How::Modal, {}},
        {QStringLiteral("Relatórios"), QStringLiteral("Anexos"), How::Child, {}},
        {QStringLiteral("Relatórios"), QStringLiteral("Balancete Mensal"), How::Child,
         [](QWidget* parent) -> QWidget* { return new balancetes::TFrmAnexosTCE(parent); }},
        {QStringLiteral("Relatórios"), QStringLiteral("LRF Simples"), How::Child,
         [](QWidget* parent) -> QWidget* { return new lrf::TFrmLRFSimples(parent); }},
    };
    return entries;
}

}  // namespace prestador
