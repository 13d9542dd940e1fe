#include "common/grade.h"
#include "common/modo_edicao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace prestador;

namespace {

// A log-like grid: file, field, message.
struct Grade {
    Grade() {
        modelo.setHorizontalHeaderLabels({"Nome do arquivo", "Campo", "Mensagem"});
        const char* linhas[][3] = {{"REC.TXT", "Rubrica", "Rubrica inexistente na tabela do tribunal"},
                                   {"AOC.TXT", "Lei", "Número da lei em branco"},
                                   {"EMP.TXT", "CPF", "CPF inválido"}};
        for (const auto& l : linhas) {
            QList<QStandardItem*> itens;
            for (const char* t : l) itens << new QStandardItem(QString::fromUtf8(t));
            modelo.appendRow(itens);
        }
        grade.setModel(&modelo);
    }
    QStringList coluna(int c) const {
        QStringList out;
        for (int r = 0; r < modelo.rowCount(); ++r) out << modelo.index(r, c).data().toString();
        return out;
    }
    QStandardItemModel modelo;
    QTableView grade;
};

}  // namespace

TEST(Grade, TitleClicksSortAndReverse) {
    Grade g;
    g.grade.setCurrentIndex(g.modelo.index(2, 0));
    ORDENA_GRID(&g.grade, 0);
    EXPECT_EQ(g.coluna(0), (QStringList{"AOC.TXT", "EMP.TXT", "REC.TXT"}));
    EXPECT_EQ(g.grade.currentIndex().row(), 0);
    EXPECT_EQ(g.grade.horizontalHeader()->sortIndicatorSection(), 0);
    EXPECT_EQ(g.grade.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);

    ORDENA_GRID(&g.grade, 0);  // the same column again: reversed
    EXPECT_EQ(g.coluna(0), (QStringList{"REC.TXT", "EMP.TXT", "AOC.TXT"}));
    EXPECT_EQ(g.grade.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    ORDENA_GRID(&g.grade, 1);  // another column: ascending again
    EXPECT_EQ(g.coluna(1), (QStringList{"CPF", "Lei", "Rubrica"}));
    ORDENA_GRID(&g.grade, 0);
    EXPECT_EQ(g.coluna(0), (QStringList{"AOC.TXT", "EMP.TXT", "REC.TXT"}));
}

TEST(Grade, FirstClickOnTheQueryOrderReverses) {
    Grade g;
    g.modelo.sort(0);
    marcarOrdemDaConsulta(&g.grade, 0);
    ORDENA_GRID(&g.grade, 0);
    EXPECT_EQ(g.coluna(0), (QStringList{"REC.TXT", "EMP.TXT", "AOC.TXT"}));
}

TEST(Grade, ColumnsSizedByContentsOrTitle) {
    Grade g;
    g.modelo.setItem(1, 1, new QStandardItem("Lei      "));  // padding blanks take no room
    g.grade.setCurrentIndex(g.modelo.index(2, 2));
    AutoSizeDBGrid(&g.grade);
    EXPECT_EQ(g.grade.columnWidth(0), 15 * 10);  // the title is longer than "REC.TXT"
    EXPECT_EQ(g.grade.columnWidth(1), 7 * 8);    // "Rubrica" against the title "Campo"
    EXPECT_EQ(g.grade.columnWidth(2), 41 * 8);
    EXPECT_EQ(g.grade.currentIndex().row(), 0);
}

TEST(ModoEdicao, ViewingAndEditing) {
    QWidget janela;
    auto* nome = new QLineEdit(&janela);
    auto* data = new QDateEdit(&janela);
    auto* lista = new QComboBox(&janela);
    lista->addItems({"01 - Prefeitura", "02 - Câmara"});
    lista->setCurrentIndex(1);
    auto* ligada = new QComboBox(&janela);
    ligada->setProperty("campo", "TIPO_TCE");
    ligada->addItems({"A", "B"});
    ligada->setCurrentIndex(1);
    auto* memo = new QPlainTextEdit(&janela);
    auto* memoSoLeitura = new QPlainTextEdit(&janela);
    memoSoLeitura->setProperty("tag", 99);
    auto* marca = new QCheckBox(&janela);
    auto* rapido = new QToolButton(&janela);
    auto* lista2 = new QTableView(&janela);
    auto* grade2 = new QTableView(&janela);
    grade2->setProperty("tag", 2);
    auto* grade55 = new QTableView(&janela);
    grade55->setProperty("tag", 55);
    auto* ok = new QPushButton(&janela);
    ok->setObjectName("BtnOk");
    auto* cancelar = new QPushButton(&janela);
    cancelar->setObjectName("btnCancelar");
    auto* incluir = new QPushButton(&janela);
    incluir->setObjectName("BtnIncluir");
    auto* fechar = new QPushButton(&janela);
    fechar->setObjectName("BtnFechar");
    fechar->setProperty("tag", 2);

    const QColor cinza(232, 232, 232);
    const QColor amarelo(239, 239, 230);
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    const QColor branco = QGuiApplication::palette().color(QPalette::Base);

    Desabilita(&janela);
    for (QWidget* w : {static_cast<QWidget*>(nome), static_cast<QWidget*>(data), static_cast<QWidget*>(lista),
                       static_cast<QWidget*>(memo)}) {
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
        EXPECT_EQ(w->palette().color(QPalette::Base), cinza);
    }
    EXPECT_EQ(lista->currentIndex(), -1);    // plain combo boxes lose their choice
    EXPECT_EQ(ligada->currentIndex(), 1);    // a combo bound to a field keeps it
    EXPECT_TRUE(memoSoLeitura->isEnabled());
    EXPECT_FALSE(marca->isEnabled());
    EXPECT_FALSE(rapido->isEnabled());
    EXPECT_TRUE(lista2->isEnabled());
    EXPECT_EQ(lista2->palette().color(QPalette::Base), amarelo);
    EXPECT_FALSE(grade2->isEnabled());
    EXPECT_EQ(grade2->palette().color(QPalette::Base), face);
    EXPECT_TRUE(grade55->isEnabled());
    EXPECT_EQ(grade55->palette().color(QPalette::Base), face);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(cancelar->isEnabled());
    EXPECT_TRUE(incluir->isEnabled());
    EXPECT_FALSE(fechar->isEnabled());

    Abilita(&janela);
    for (QWidget* w : {static_cast<QWidget*>(nome), static_cast<QWidget*>(data), static_cast<QWidget*>(lista),
                       static_cast<QWidget*>(memo)}) {
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
        EXPECT_EQ(w->palette().color(QPalette::Base), branco);
    }
    EXPECT_TRUE(marca->isEnabled());
    EXPECT_TRUE(rapido->isEnabled());
    EXPECT_FALSE(lista2->isEnabled());
    EXPECT_EQ(lista2->palette().color(QPalette::Base), face);
    EXPECT_TRUE(grade2->isEnabled());
    EXPECT_EQ(grade2->palette().color(QPalette::Base), amarelo);
    EXPECT_EQ(grade55->palette().color(QPalette::Base), amarelo);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(cancelar->isEnabled());
    EXPECT_FALSE(incluir->isEnabled());
    EXPECT_TRUE(fechar->isEnabled());
}
