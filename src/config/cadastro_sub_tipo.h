#pragma once

#include "common/interaction.h"
#include "data/buffered_table.h"

#include <QString>
#include <QStringList>

namespace prestador {

// The register of the sub-types of extra-budgetary fichas (TCEMS_TIPOEXTRA):
// only types 1 and 4 have them; sub-types 1 to 4 of type 1 and 1 to 3 of
// type 4 are the court's own, new ones are numbered above them. Each row is
// stored by confirmar() or excluir() in a transaction of its own.
class CadastroSubTipo {
public:
    enum class Modo { Consulta, Inclusao, Alteracao };

    // The type list: "01 - Depósitos / Consignações", "04 - Transferências Financeiras ".
    static const QStringList& itensTipo();
    // The type of an item (its second character), 0 for no item.
    static int tipoDoItem(const QString& item);
    // The item of a type: that of 04 for any type but 1.
    static QString itemDoTipo(qint64 codTipo);

    CadastroSubTipo(Database& db, Interaction& ui);

    // Every sub-type, "select * from tcems_tipoextra".
    BufferedTable& subTipos() { return m_subTipos; }
    void abrir();

    Modo modo() const { return m_modo; }
    // The row being inserted or altered, -1 in consultation.
    int linhaEditada() const { return m_linha; }

    // "Incluir": a new row at the end of the list, read again.
    void incluir();
    // "Alterar": the row becomes the one edited; false with "Não existem
    // registros para alterar!!!" when the list is empty.
    bool alterar(int linha);

    // Leaving the sub-type code box while inserting: the court's own codes and
    // codes already used are refused with their message. `limpar` tells the
    // window to empty the box (a repeated code).
    struct Verificacao {
        bool aceito = true;
        bool limpar = false;
    };
    Verificacao verificarCodigo(int tipo, const QString& codigo);

    // "Confirmar" of the row edited: type item, code and description.
    bool confirmar(const QString& itemTipo, const QString& codigo, const QString& descricao);
    // "Excluir": asks, deletes and says so; false when not deleted.
    bool excluir(int linha);
    // "Cancelar": the edits of the row are dropped (a new row goes away).
    void cancelar();
    // The row of a sub-type of a type; -1 when absent.
    int localizar(qint64 codTipo, qint64 codSubTipo) const;

private:
    Interaction& m_ui;
    BufferedTable m_subTipos;
    Modo m_modo = Modo::Consulta;
    int m_linha = -1;
};

}  // namespace prestador
