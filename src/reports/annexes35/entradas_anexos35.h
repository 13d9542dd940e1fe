#pragma once

#include "common/interaction.h"
#include "reports/report.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace prestador::anexos35 {

class CatalogoAnexos;

// One entry of the "Prestação de Contas Mensal - Instrução Normativa
// 035/2011" list: its two columns and what a click does.
//
// - Relatorio: the annex is built from the catalogue's state (`montar`) and
//   printed; it returns nothing when there is nothing to print, after telling
//   the user.
// - Balancete: annexes II and III; the click shows the analytic/synthetic
//   choice and "Gerar" builds the annex (`montar`).
// - Contratos: annex XVI; the contract selection comes first, then `montar`.
// - Pessoal: an annex of the personnel system (SIP): a message only.
// - Lc101: annex 12 of Law 4.320/64, printed by the LC 101 module: a message.
//
// An annex whose `montar` is still empty is listed and says so when clicked
// (naoDisponivel): to add one, fill its function in entradasAnexos35().
// Its `montar` reads the period (c.DataIni() to c.DataFim()), the entity
// condition (c.filtroEntidade().condicao("ALIAS")), the heading
// (c.cabecalho("VII", "DEMONSTRATIVO ...")) and the signatures
// (c.assinaturas(ui)), and prints them with MolduraAnexo.
struct EntradaAnexo {
    enum class Acao { Relatorio, Balancete, Contratos, Pessoal, Lc101 };

    int posicao;
    QString anexo;          // column "ANEXOS"
    QString demonstrativo;  // column "DEMONSTRATIVO"
    Acao acao;
    QString janela;         // the annex window
    std::function<std::optional<report::Report>(CatalogoAnexos&, Interaction&)> montar;

    bool mensagem() const { return acao == Acao::Pessoal || acao == Acao::Lc101; }
    bool construida() const { return mensagem() || static_cast<bool>(montar); }
};

// What a click on an annex that is not built yet says.
QString naoDisponivel(const EntradaAnexo& e);
// The message of the annexes kept by the personnel system.
QString mensagemPessoal();
// The message of annex 12 of Law 4.320/64.
QString mensagemLc101();

// The thirty-nine entries in list order (position = index).
const std::vector<EntradaAnexo>& entradasAnexos35();
// The entry at a position; nullptr outside 0 to 38.
const EntradaAnexo* entradaAnexo35(int posicao);

}  // namespace prestador::anexos35
