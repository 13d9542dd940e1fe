#pragma once

#include "config/janela_pesquisa.h"

namespace prestador {

// "Pesquisa de Empresas": the entities (EMPRESA, NOME), read on every show.
class TFrmPesquisaEmpresa : public JanelaPesquisa {
    Q_OBJECT
public:
    explicit TFrmPesquisaEmpresa(Database& db, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace prestador
