#pragma once

#include "config/janela_pesquisa.h"

namespace prestador {

// "Entidades Contábeis Grupo": the groups of entities (GRUPO, DESCRICAO).
class TFLocalizaEmpGrupo : public JanelaPesquisa {
    Q_OBJECT
public:
    explicit TFLocalizaEmpGrupo(Database& db, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace prestador
