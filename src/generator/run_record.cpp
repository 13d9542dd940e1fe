#include "generator/run_record.h"

#include "data/database.h"

namespace prestador {

namespace {

Value textOrNull(const QString& text) { return text.trimmed().isEmpty() ? Value() : Value(text); }

}  // namespace

QString RunRecord::tipoGeracaoDe(bool ppaLoa, bool balancete) {
    QString text = QStringLiteral(" Arquivos Gerados:");
    if (ppaLoa) text += QStringLiteral(" PPA/LOA;");
    if (balancete) text += QStringLiteral(" BALANCETE;");
    return text;
}

QString RunRecord::obs() const {
    return (QStringLiteral("TIPOBAL: ") + nomeEmpresa + QLatin1Char(';') + tipoGeracao).left(255);
}

void RunRecord::LOG_GERACAO_SICOM(Database& db) const {
    Statement insert = db.prepare(QStringLiteral(
        "INSERT INTO LOG_PRESTACAO_CONTAS (ID, MODULO, EXERCICIO, ESTADO, EMPRESA, DATA, HORA, OBS, LOGIN, MES_REF) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    db.transaction([&] {
        insert.execute({0, QStringLiteral("SICOM"), textOrNull(exercicio), QStringLiteral("MS"), textOrNull(empresa),
                        momento.date(), momento.time(), obs(), QString(), textOrNull(mes)});
    });
}

}  // namespace prestador
