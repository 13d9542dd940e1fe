#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace prestador::cadastros {

// An entity picked in the entity search window.
struct EmpresaEscolhida {
    QString codigo;
    QString nome;
};

// What the registry windows use from the rest of the program, given by
// whoever opens them (the main window's catalogue of windows, or a test):
// - the entity search window ("Pesquisa de Empresas"): the chosen entity,
//   nothing when cancelled;
// - the automatic filling of the contribution annexes VII and VIII of a
//   month ("VII" or "VIII", the entity code as typed, the month as typed).
struct ServicosCadastros {
    std::function<std::optional<EmpresaEscolhida>(QWidget* parent)> pesquisarEmpresa;
    std::function<void(const QString& anexo, const QString& entidade, const QString& mes)> preencherAnexo;
};

}  // namespace prestador::cadastros
