#pragma once

#include "common/interaction.h"
#include "reports/report.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QDialog;
class QWidget;

namespace prestador::balancetes {

class CatalogoBalancetes;

// One entry of the "Balancetes Mensais" list: its two columns and what a
// click does.
//
// A report entry builds its report from the catalogue's state (`montar`):
// the report is then previewed by the window or written to a file by the
// command line program. It returns nothing when there is nothing to print
// (after telling the user). A dialog entry creates its modal window
// (`abrirDialogo`). An entry whose function is still empty is listed and
// says so when clicked (naoDisponivel): to add a report, fill its function in
// entradasBalancetes().
//
// A report's `montar` reads everything from the catalogue: the period
// (c.periodo().inicio to c.DtFim()), the resource-link and entity conditions
// for the alias of its main table (c.filtros("DESPES"): text to append to the
// WHERE clause and the values to bind after the report's own), the heading
// (c.cabecalho("RELAÇÃO DE EMPENHOS EMITIDOS - MÊS DE ")) and the signatures
// (c.assinaturas()), printed with MolduraRelatorio; when its rules say there
// is nothing to print it calls ui.information("Nada a imprimir!") and returns
// std::nullopt. TermoConferenciaCaixa is the worked example.
struct EntradaBalancete {
    enum class Acao { Relatorio, Mensagem, Dialogo };

    int posicao;
    QString anexo;          // column "ANEXOS"
    QString demonstrativo;  // column "DEMONSTRATIVO"
    Acao acao;
    QString janela;         // the report window or dialog of the entry
    QString mensagem;       // Mensagem: the text shown (caption "Atenção")
    std::function<std::optional<report::Report>(CatalogoBalancetes&, Interaction&)> montar;
    std::function<QDialog*(QWidget* parent, CatalogoBalancetes&)> abrirDialogo;

    bool construida() const {
        return acao == Acao::Mensagem || (acao == Acao::Relatorio && montar) || (acao == Acao::Dialogo && abrirDialogo);
    }
    // The two dialogs with their own month choice run without the checks.
    bool validaClique() const { return posicao != 17 && posicao != 18; }
    // Entries 0 to 14 get the printed mark after a click.
    bool recebeMarca() const { return posicao <= 14; }
};

// What a click on an entry that is not built yet says.
QString naoDisponivel(const EntradaBalancete& e);

// The nineteen entries in list order (position = index).
const std::vector<EntradaBalancete>& entradasBalancetes();
// The entry at a position; nullptr outside 0 to 18.
const EntradaBalancete* entradaBalancete(int posicao);

}  // namespace prestador::balancetes
