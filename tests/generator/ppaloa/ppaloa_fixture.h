#pragma once

#include "generator/municipio_teste.h"
#include "support/generation_fixture.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace prestador::test {

// A test database with the small municipality (or what the test inserts) and
// what a PPA/LOA writer needs around it; clock 05/04/2016 10:00, exercise 2016.
struct PpaLoa {
    explicit PpaLoa(const QString& sql = municipioTeste()) : db("ppaloa"), f(db.db()) {
        f.ctx.codMunic = QStringLiteral("9999");
        if (!sql.isEmpty()) db.db().executeScript(sql);
    }

    void executa(const QString& sql) { db.db().executeScript(sql); }
    QByteArray file(const QString& nome) const { return f.bytes(FileSet::PpaLoa, nome); }
    // The file's lines without their CR LF (the trailer last).
    QList<QByteArray> linhas(const QString& nome) const {
        QList<QByteArray> linhas;
        const QByteArray bytes = file(nome);
        if (bytes.isEmpty()) return linhas;
        for (QByteArray linha : bytes.split('\n')) {
            if (linha.endsWith('\r')) linha.chop(1);
            linhas << linha;
        }
        return linhas;
    }
    // The log as "record|label|message|hint" rows, in the order of entry.
    QStringList log() const {
        QStringList rows;
        for (const LogEntry& e : f.log.entries())
            rows << QString::number(e.registro) + '|' + e.arquivo + '|' + e.descricao + '|' + e.resolver;
        return rows;
    }
    const FileListRow& arquivo() const { return f.files.row(f.files.size() - 1); }

    TempDatabase db;
    GenerationFixture f;
};

// "99", blanks and the sequence: the trailer of a file whose records have
// `brancos` positions between type and sequence.
inline QByteArray trailer(int brancos, const char* seq) { return "99" + QByteArray(brancos, ' ') + seq; }

}  // namespace prestador::test
