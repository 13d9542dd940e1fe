#include "generator/zip_archive.h"

#include "common/interaction.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <zip.h>

namespace prestador {

namespace {

// The files of `pasta` whose name equals `nome` without regard to case (an
// archive "PPA_LOA.ZIP" left by another program is the same archive).
QStringList mesmoNome(const QString& pasta, const QString& nome) {
    QStringList found;
    const QFileInfoList entries = QDir(pasta).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& f : entries)
        if (f.fileName().compare(nome, Qt::CaseInsensitive) == 0) found << f.absoluteFilePath();
    return found;
}

bool apagar(const QStringList& arquivos) {
    bool ok = true;
    for (const QString& a : arquivos) ok = QFile::remove(a) && ok;
    return ok;
}

}  // namespace

QString ArquivoZip::SetNewZipFile(const QString& nome) {
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    if (ponto >= 0 && nome.mid(ponto).startsWith(QLatin1String(".zip"), Qt::CaseInsensitive)) return nome;
    return nome + QStringLiteral(".zip");
}

QStringList ArquivoZip::arquivosParaZipar(const QString& caminho) {
    const QDir base(caminho);
    QStringList files;
    QDirIterator it(caminho, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString suffix = QFileInfo(path).suffix();
        if (suffix.compare(QLatin1String("TXT"), Qt::CaseInsensitive) == 0 ||
            suffix.compare(QLatin1String("DOC"), Qt::CaseInsensitive) == 0)
            files << base.relativeFilePath(path);
    }
    files.sort();
    return files;
}

QString ArquivoZip::Zipar(const QString& caminho, const QString& nome, Interaction& ui) {
    const QString pasta = QDir(caminho).absolutePath();
    apagar(mesmoNome(pasta, nome + QStringLiteral(".ZIP")));

    const QString arquivo = SetNewZipFile(nome);
    const QString destino = QDir(pasta).filePath(arquivo);
    const QStringList existentes = mesmoNome(pasta, arquivo);
    if (!existentes.isEmpty()) {
        if (!ui.ask(QStringLiteral("Confirmação"),
                    QStringLiteral("Substituir Arquivo Existente: ") + QDir::toNativeSeparators(destino) +
                        QLatin1Char('?'),
                    Interaction::Answer::No))
            return QString();
        if (!apagar(existentes)) return QString();
    }

    const QStringList arquivos = arquivosParaZipar(pasta);
    if (arquivos.isEmpty()) return QString();

    // libzip writes into a temporary file beside the archive and renames it
    // when the archive is complete.
    int erro = 0;
    zip_t* zip = zip_open(QFile::encodeName(destino).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!zip) return QString();
    for (const QString& rel : arquivos) {
        const QByteArray origem = QFile::encodeName(QDir(pasta).filePath(rel));
        zip_source_t* fonte = zip_source_file(zip, origem.constData(), 0, -1);
        if (!fonte) {
            zip_discard(zip);
            return QString();
        }
        if (zip_file_add(zip, rel.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(fonte);
            zip_discard(zip);
            return QString();
        }
    }
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        return QString();
    }
    return QFileInfo::exists(destino) ? destino : QString();
}

}  // namespace prestador
