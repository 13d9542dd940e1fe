#include "app/window_catalogue.h"

#include "generator/generator_window.h"
#include "reports/balancetes/frm_anexos_tce.h"
#include "reports/lrf/frm_lrf_simples.h"

namespace prestador {

const std::vector<WindowEntry>& windowCatalogue() {
    using How = WindowEntry::How;
    static const std::vector<WindowEntry> entries = {
        {QStringLiteral("SICOM"), QStringLiteral("Analisador Web"), How::Special, {}},
        {QStringLiteral("SICOM"), QStringLiteral("Gerador TXT"), How::ReplacingChild,
         [](QWidget* parent) -> QWidget* { return TFrmGeraSicom::criar(parent); }},
        {QStringLiteral("SICOM"), QStringLiteral("Gerador XML"), How::Special, {}},
        {QStringLiteral("Configurações"), QStringLiteral("Categoria Econômica"), How::Modal, {}},
        {QStringLiteral("Configurações"), QStringLiteral("Municipio"), How::Modal, {}},
        {QStringLiteral("Configurações"), QStringLiteral("Entidade"), How::ReplacingChild, {}},
        {QStringLiteral("Configurações"), QStringLiteral("Config. Receitas"), How::ReplacingChild, {}},
        {QStringLiteral("Configurações"), QStringLiteral("Tipo de Ficha"), How::ReplacingChild, {}},
        {QStringLiteral("Configurações"), QStringLiteral("Config. Unidade"), How::Modal, {}},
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
