#pragma once

#include "common/interaction.h"
#include "data/buffered_table.h"
#include "registries/campo_formulario.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace prestador::cadastros {

// The registry of the persons who sign the accountability reports of each
// entity (RESPONSAVEIS), without its window: the first filling from the
// signatories kept on the entity table, the list with its search, the person
// shown or edited, and the save and delete of one person, each in a
// transaction of its own.
class CadastroResponsaveis {
public:
    // The edit form's fields, in the order the window shows them.
    static const std::vector<CampoFormulario>& campos();
    static const CampoFormulario* campo(const QString& coluna);
    // The roles of "Tipo de Cargo:" (TIPO_RELAT).
    static const QStringList& tiposCargo();
    // The 27 states of "UF CRC".
    static const QStringList& ufs();
    // "CRC" and "UF CRC" are filled in for the accountant only.
    static bool usaCrc(const QString& tipoCargo) { return tipoCargo == QLatin1String("CONTADOR"); }
    // How the CPF box shows what was typed when it is left (punctuated).
    static QString cpfPontuado(const QString& texto);

    CadastroResponsaveis(Database& db, Interaction& ui);

    Database& db() { return m_db; }

    // Opening the window: the first filling, then the list.
    void abrir();

    // Fills an empty registry from the signatories of every entity
    // (TABEMPRESA): accountant, treasurer, expense authoriser, finance
    // officer, authority and manager, in this order, one person for each name
    // filled in. Runs only when the registry has no row at all; all persons
    // are stored in one transaction, so a failure stores none of them (the
    // user is told, and the next opening tries again). A term of office
    // typed as text that is not a date leaves the person's date empty.
    // Returns the number of persons stored.
    int FazImportacaoTabEmpresa();
    // The next person code: the highest code of the registry plus one, 1 on
    // an empty registry, whatever the entity.
    int AchaProxRegistro();

    // ---- The list (" Visualizar ")
    enum class Pesquisa { Codigo, Descricao };
    BufferedTable& lista() { return m_lista; }
    // Reads the list without a filter.
    void FazSQLResponsavel();
    // "Pesquisar": by code (an exact number) or by a piece of the name. A code
    // that is not a number is refused with a message and the list stays.
    bool pesquisar(Pesquisa tipo, const QString& texto);
    // ".: N Registros encontrados."
    QString contador() const;

    // ---- The person (" Cadastro ")
    enum class Estado { Consulta, Insercao, Alteracao };
    Estado estado() const { return m_estado; }
    bool editando() const { return m_estado != Estado::Consulta; }
    // Loads a person; false when there is none with that key.
    bool carregar(int empresa, int codigo);
    // Loads the person of a row of the list.
    bool carregarDaLista(int linha);
    bool carregado() const { return m_pessoa.rowCount() > 0; }
    // The form's texts of the person shown (empty texts when none).
    TextosFormulario textos() const;
    // The name of an entity; nothing when no entity has that code.
    std::optional<QString> nomeEntidade(const QString& codigo);
    // The name of the loaded person's entity (empty when none).
    QString nomeEntidadeAtual();

    // "&Inserir": an empty person with the next code.
    void inserir();
    // "&Alterar": the loaded person goes into editing; false when none is loaded.
    bool alterar();

    struct Resultado {
        bool gravado = false;
        QString campo;  // the field to focus after a refusal by a check
    };
    // "&Ok": checks the entity, the CPF and the role, then stores the person
    // in one transaction and refreshes the list. A failure rolls back, says
    // why and keeps the form as typed.
    Resultado ok(const TextosFormulario& textos);
    // "&Cancelar": the edit or insertion is dropped.
    void cancelar();
    // "Excluir" (no confirmation is asked): deletes the loaded person.
    bool excluir();

    // Navigation over the list from the person shown.
    enum class Direcao { Primeiro, Anterior, Proximo, Ultimo };
    bool navegar(Direcao direcao);

private:
    void reabrirLista();
    void abrirPessoa(int empresa, int codigo);

    Database& m_db;
    Interaction& m_ui;
    BufferedTable m_lista;
    BufferedTable m_pessoa;
    Estado m_estado = Estado::Consulta;
    QString m_filtro;
    Params m_filtroParams;
};

}  // namespace prestador::cadastros
