#include "data/data_module.h"

#include "data/installation.h"

namespace prestador {

TDM& TDM::instance() {
    // Never destroyed: the client library may already be shut down when static
    // objects go away at exit. Programs disconnect before they return.
    static TDM* dm = new TDM;
    return *dm;
}

QString TDM::missingLibraryMessage(const QString& library) {
    const QString cr = QStringLiteral("\r");
    return QStringLiteral("Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado (") +
           library + QStringLiteral(") !!! ") + cr + cr + QStringLiteral("SOLUÇÃO:") + cr +
           QStringLiteral("Faça atualização do sistema utilizando o atualizador automático e marque a opção ") +
           QLatin1Char('"') + QStringLiteral("Biblioteca para Conexão Nova") + QLatin1Char('"') + QStringLiteral(" .") +
           cr + cr + QStringLiteral("O Sistema será finalizado.");
}

void TDM::connect(Interaction& ui, const std::function<void()>& terminate) {
    m_conexao.close();
    const ExerciseDatabase target = exerciseDatabase();
    try {
        Database::loadClientLibrary(target.settings.clientLibrary);
    } catch (const ClientLibraryError&) {
        ui.message(Interaction::Icon::Error, QStringLiteral("Erro na Base de Dados"),
                   missingLibraryMessage(Database::clientLibraryName(target.settings.clientLibrary)));
        if (terminate) terminate();
    }
    m_exercicioAtual = target.ano;
    m_conexao = Database::open(target.settings);
}

void TDM::useDatabase(Database db, const QString& exercicio) {
    m_conexao = std::move(db);
    m_exercicioAtual = exercicio;
}

void TDM::disconnect() {
    m_conexao.close();
}

}  // namespace prestador
