#pragma once

#include "report/report_folder.hpp"
#include "report/text_list.hpp"

#include <QWidget>

#include <array>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace varnok {

class DropDownList;
class ResultMemo;
class SpinEdit;

// The program's one window: choose a character and a turn, press "Mehet",
// read the listing. Creating it builds the controls and runs FormCreate,
// which scans folder for turn reports. Every handler runs through one
// dispatcher that shows an error that ends it in the error box.
class TLista : public QWidget {
    Q_OBJECT
public:
    explicit TLista(ReportFolder folder, QWidget* parent = nullptr);
    ~TLista() override;

    // Controls, in the window's order.
    QFrame* Panel1;
    DropDownList* Karszam;
    QLabel* Label1;
    QLabel* Label2;
    SpinEdit* fordszam;
    QPushButton* Button1;
    QLineEdit* elozo;
    QLabel* Label3;
    ResultMemo* eredm;
    QProgressBar* Progress;

    // The ten lists, created by FormCreate and freed by FormClose.
    std::unique_ptr<TStringList> lastTurns;
    std::unique_ptr<TStringList> prevReport;
    std::unique_ptr<TStringList> curReport;
    std::unique_ptr<TStringList> prevStart;
    std::unique_ptr<TStringList> prevEnd;
    std::unique_ptr<TStringList> curStart;
    std::unique_ptr<TStringList> curEnd;
    std::unique_ptr<TStringList> heldLines;
    std::unique_ptr<TStringList> changeLines;
    std::unique_ptr<TStringList> resultLines;

    // Extraction and subtraction on the window's own scratch lists and bar.
    void kiszed(TStringList& report, TStringList& startInventory, TStringList& endInventory);
    void kivon(const TStringList& minuend, const TStringList& subtracted, TStringList& result);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    // The ten lists in the order they are created and freed.
    std::array<std::unique_ptr<TStringList>*, 10> allLists();
    void FormCreate();
    void KarszamChange();
    void fordszamChange();
    void Button1Click();
    void FormClose();

    // Runs a handler; an error that ends it is shown in the error box.
    template <class Handler>
    void dispatch(Handler handler);

    ReportFolder folder_;
};

} // namespace varnok
