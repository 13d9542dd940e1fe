#include "generator/court_file_writer.h"

#include "common/text_codec.h"
#include "generator/file_list.h"
#include "generator/generation_log.h"

#include <QDir>
#include <QFileInfo>

namespace prestador {

OutputFileError::OutputFileError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

CourtFileWriter::CourtFileWriter(FileList& files, GenerationLog& log)
    : m_files(files), m_log(log), m_clock([] { return QDateTime::currentDateTime(); }) {}

CourtFileWriter::~CourtFileWriter() { m_file.close(); }

QString CourtFileWriter::setFolder(FileSet set) const {
    QString folder = m_outputFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder + fileSetFolder(set) + QLatin1Char('/');
}

void CourtFileWriter::criarPasta(FileSet set) const {
    const QString folder = setFolder(set);
    if (QFileInfo(folder).isDir()) return;
    if (!QDir().mkdir(folder))
        throw OutputFileError(QStringLiteral("Não foi possível criar a pasta %1.").arg(QDir::toNativeSeparators(folder)));
}

const FileLayout& CourtFileWriter::layout() const {
    if (!m_layout) throw std::logic_error("Nenhum arquivo aberto para gravação");
    return *m_layout;
}

void CourtFileWriter::Criar_Arquivo(const FileLayout& layout, const QString& arqu) {
    m_file.close();
    m_layout = nullptr;
    m_arq = arqu + QStringLiteral(".TXT");
    m_novoLocal.clear();
    m_row = m_files.add(m_arq, fileSetName(layout.set));
    m_novoLocal = setFolder(layout.set);
    m_seq = 1;
    m_errado = false;

    m_file.setFileName(path());
    if (m_file.exists() && !m_file.remove())
        throw OutputFileError(QStringLiteral("Não foi possível substituir o arquivo %1: %2")
                                  .arg(QDir::toNativeSeparators(path()), m_file.errorString()));
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw OutputFileError(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                                  .arg(QDir::toNativeSeparators(path()), m_file.errorString()));
    m_layout = &layout;
}

CourtRecord CourtFileWriter::record(const QString& type) const { return CourtRecord(layout().record(type)); }

CourtRecord CourtFileWriter::trailerRecord() const {
    if (layout().trailer != TrailerKind::Fields)
        throw std::logic_error(QStringLiteral("O registro 99 do arquivo %1 não tem campos").arg(m_arq).toStdString());
    return CourtRecord(layout().trailerRecord);
}

QString CourtFileWriter::frame(const CourtRecord& record) {
    const QStringList texts = record.formatFields();
    const std::vector<FieldSpec>& fields = record.layout().fields;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const FieldSpec& f = fields[static_cast<size_t>(i)];
        if (texts[i].size() != f.width)
            logError(f.name,
                     QStringLiteral("O valor \"%1\" ocupa %2 posições no campo %3 do registro %4, que tem %5 "
                                    "posições no leiaute do TCE.")
                         .arg(texts[i])
                         .arg(texts[i].size())
                         .arg(f.name, record.type())
                         .arg(f.width),
                     QString());
    }
    return record.type() + texts.join(QString()) + Ret(FieldKind::N, QString::number(m_seq), 6);
}

void CourtFileWriter::put(const QString& line) {
    const QByteArray bytes = toWindows1252(line);
    if (m_file.write(bytes) != bytes.size() || !m_file.flush())
        throw OutputFileError(QStringLiteral("Não foi possível gravar no arquivo %1: %2")
                                  .arg(QDir::toNativeSeparators(path()), m_file.errorString()));
}

void CourtFileWriter::write(const CourtRecord& record) {
    const FileLayout& l = layout();
    QString line = frame(record);
    if (l.lineBreak()) line += QStringLiteral("\r\n");
    put(line);
    ++m_seq;
}

void CourtFileWriter::writeTrailer() {
    const FileLayout& l = layout();
    if (l.trailer != TrailerKind::Blanks)
        throw std::logic_error(QStringLiteral("O arquivo %1 não tem registro 99").arg(l.code).toStdString());
    put(QStringLiteral("99") + Ret(FieldKind::S, QString(), l.trailerBlanks) +
        Ret(FieldKind::N, QString::number(m_seq), 6));
}

void CourtFileWriter::writeTrailer(const CourtRecord& trailer) {
    if (&trailer.layout() != &layout().trailerRecord)
        throw std::logic_error(QStringLiteral("Registro 99 de outro leiaute no arquivo %1").arg(m_arq).toStdString());
    put(frame(trailer));
}

void CourtFileWriter::logError(const QString& campo, const QString& descricao, const QString& resolver) {
    m_log.Log(m_arq, campo, descricao, resolver, m_seq);
    m_errado = true;
}

void CourtFileWriter::Fechar_Arquivo(bool temRegistros) {
    const QString file = path();
    layout();
    m_file.close();
    m_layout = nullptr;
    if (m_zipping) m_nomesArquivos << file;

    const QFileInfo info(file);
    const qint64 kb = info.exists() ? (info.size() + 512) / 1024 : 1;
    FileState state = FileState::Sucesso;
    QString status;
    if (m_errado) {
        status = QStringLiteral("COM ERROS!");
        state = FileState::ComErros;
        ++m_erro;
    }
    if (!temRegistros) state = FileState::SemRegistros;
    m_files.finish(m_row, QString::number(QuantasLin(file) + 1),
                   m_clock().date().toString(QStringLiteral("dd/MM/yyyy")),
                   QString::number(kb) + QStringLiteral(" Kb"), status, state);
}

}  // namespace prestador
