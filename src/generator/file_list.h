#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

namespace prestador {

// The state icon of a file in the list, numbered as the window's icons are.
enum class FileState { ComErros = 0, Sucesso = 1, SemRegistros = 2, Preenchendo = 3 };

struct FileListRow {
    QString arquivo;      // file name with ".TXT"
    QString tipoArquivo;  // "PPA/LOA" or "BALANCETE"
    QString linhas;
    QString data;
    QString tamanho;      // "3 Kb"
    QString status;       // "COM ERROS!" or empty
    FileState state = FileState::Preenchendo;
};

// The list of the files of a run ("Arquivo", "Tipo de Arquivo", "Linhas",
// "Data", "Tamanho", "Status"), filled as each file is created and closed.
class FileList : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Arquivo, TipoArquivo, Linhas, Data, Tamanho, Status, ColumnCount };

    explicit FileList(QObject* parent = nullptr);

    // A new row for a file being filled; returns its row number.
    int add(const QString& arquivo, const QString& tipoArquivo);
    void finish(int row, const QString& linhas, const QString& data, const QString& tamanho,
                const QString& status, FileState state);
    void clear();

    int size() const { return static_cast<int>(m_rows.size()); }
    const FileListRow& row(int i) const { return m_rows[static_cast<size_t>(i)]; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display texts; Qt::UserRole gives the state icon's number (FileState).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<FileListRow> m_rows;
};

}  // namespace prestador
