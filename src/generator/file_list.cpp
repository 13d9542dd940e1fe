#include "generator/file_list.h"

namespace prestador {

FileList::FileList(QObject* parent) : QAbstractTableModel(parent) {}

int FileList::add(const QString& arquivo, const QString& tipoArquivo) {
    const int r = size();
    beginInsertRows(QModelIndex(), r, r);
    FileListRow row;
    row.arquivo = arquivo;
    row.tipoArquivo = tipoArquivo;
    m_rows.push_back(row);
    endInsertRows();
    return r;
}

void FileList::finish(int r, const QString& linhas, const QString& data, const QString& tamanho,
                      const QString& status, FileState state) {
    if (r < 0 || r >= size()) return;
    FileListRow& row = m_rows[static_cast<size_t>(r)];
    row.linhas = linhas;
    row.data = data;
    row.tamanho = tamanho;
    row.status = status;
    row.state = state;
    emit dataChanged(index(r, 0), index(r, ColumnCount - 1));
}

void FileList::clear() {
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int FileList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : size(); }

int FileList::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant FileList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= size()) return QVariant();
    const FileListRow& r = row(index.row());
    if (role == Qt::UserRole) return static_cast<int>(r.state);
    if (role != Qt::DisplayRole) return QVariant();
    switch (index.column()) {
    case Arquivo: return r.arquivo;
    case TipoArquivo: return r.tipoArquivo;
    case Linhas: return r.linhas;
    case Data: return r.data;
    case Tamanho: return r.tamanho;
    case Status: return r.status;
    default: return QVariant();
    }
}

QVariant FileList::headerData(int section, Qt::Orientation orientation, int role) const {
    static const char* const titles[ColumnCount] = {"Arquivo", "Tipo de Arquivo", "Linhas",
                                                    "Data",    "Tamanho",         "Status"};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return QString::fromUtf8(titles[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace prestador
