#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace prestador {

// The small "Aguarde..." window shown while a work window is being created.
class TfrmAguardeVista : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAguardeVista(QWidget* parent = nullptr);
    QProgressBar* progressBar() const { return m_bar; }
    QLabel* caption() const { return m_caption; }

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* m_caption;
    QProgressBar* m_bar;
};

}  // namespace prestador
