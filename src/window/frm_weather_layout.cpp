// Start-up of the window: its size and the canvas's scale, the menus, the toolbar and the working
// screens' controls, placed in canvas units.
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "entry/field_entry.h"
#include "window/canvas_widget.h"
#include "window/frm_weather.h"
#include "window/layout.h"
#include "window/scroll_keys.h"
#include "window/toolbar_icons.h"
#include "window/twips.h"
#include "window/window_controls.h"

namespace climora {

// Returns the window's frame widths around the client area, read from the native window when the
// platform reports them and otherwise guessed as a title bar only.
QMargins frmWeather::frame_margins() {
    // The platform knows its frame once the native window exists; where it cannot tell yet (a window
    // manager adds the frame only when the window is mapped), a title bar of the style's height is assumed.
    winId();
    // Without a handle the margins start empty, which the next line then treats like an unknown
    // frame.
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // isNull() is true only when all four sides are zero; then only the top gets a value, so left,
    // right and bottom stay zero.
    if (frame.isNull()) frame.setTop(style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return frame;
}

// Sizes and places the window, fixes the canvas's unit scale, font and background, and returns the
// base font size in points for the working screens' controls.
double frmWeather::size_window(QSize screen) {
    // The window covers 90 % of the screen, centred. Its outer size includes the title bar, which the
    // window manager adds around the client area.
    const int outer_w = static_cast<int>(screen.width() * 0.9);
    // Example: a 1920 x 1080 screen gives an outer size of 1728 x 972; with a 30-pixel title bar
    // and no side frame the client becomes 1728 x 942, moved to (96, 54).
    const int outer_h = static_cast<int>(screen.height() * 0.9);
    const QMargins frame = frame_margins();
    const QSize client(outer_w - frame.left() - frame.right(), outer_h - frame.top() - frame.bottom());
    move(static_cast<int>(screen.width() * 0.05), static_cast<int>(screen.height() * 0.05));
    // A fixed size keeps the user from resizing, so the scale set below stays valid for the
    // window's life.
    setFixedSize(client);

    // The menus and dialogs keep the desktop's font; this size serves the canvas and the controls on it.
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96.0;
    // The size is taken back from the font arial returns, so the figure returned and given to the
    // canvas is that font's point size, not the raw result of base_font_points.
    const double base_font_size = arial(base_font_points(outer_w, outer_h, dpi), true).pointSizeF();

    // The logical scale is fixed now, while the menu bar is shown; a unit keeps its size afterwards.
    const int menu_height = menuBar()->sizeHint().height();
    canvas_widget_->resize(client.width(), client.height() - menu_height);
    canvas_widget_->set_scale_from(QSizeF(client.width(), client.height() - menu_height), devicePixelRatioF(), dpi);
    // The canvas covers the taller client area the working screens have without the menu bar.
    canvas_widget_->canvas().cover(QSizeF(client.width(), client.height()));
    canvas_widget_->canvas().set_font(Font{"Arial", base_font_size, true});
    canvas_widget_->canvas().set_background(climora::palette(Colour::white));
    canvas_widget_->canvas().clear();
    return base_font_size;
}

void frmWeather::build_menus() {
    // Creates one action with an object name; the default empty key sequence leaves the action
    // without a shortcut.
    auto add = [this](QMenu* menu, const char* name, const char* caption, QKeySequence keys = {}) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        if (!keys.isEmpty()) action->setShortcut(keys);
        return action;
    };
    // Separators get object names too; the callers keep the returned pointer only where the
    // separator must be shown or hidden later.
    auto separator = [](QMenu* menu, const char* name) {
        QAction* bar = menu->addSeparator();
        bar->setObjectName(QString::fromLatin1(name));
        return bar;
    };

    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileNew = add(mnuFile, "mnuFileNew", "&New Weather File");
    mnuFileOpen = add(mnuFile, "mnuFileOpen", "&Open Weather File", QKeySequence(Qt::CTRL | Qt::Key_O));
    separator(mnuFile, "mnuFileBar1");
    mnuFileSave = add(mnuFile, "mnuFileSave", "&Save Weather File", QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = add(mnuFile, "mnuFileSaveAs", "Save Weather File &As", QKeySequence(Qt::CTRL | Qt::Key_A));
    separator(mnuFile, "mnuFileBar2");
    // Four recent-file slots start hidden and uncaptioned; each lambda captures its own i by
    // value, so slot 2 always calls open_recent_file(2).
    for (int i = 0; i < 4; ++i) {
        mnuFileRecent[i] = mnuFile->addAction(QString());
        mnuFileRecent[i]->setObjectName(QStringLiteral("mnuFileRecent%1").arg(i));
        mnuFileRecent[i]->setVisible(false);
        connect(mnuFileRecent[i], &QAction::triggered, this, [this, i] { open_recent_file(i); });
    }
    // This separator stays hidden with the empty recent slots above it, so the menu shows no
    // doubled bar between Save As and Exit.
    mnuFileBar3 = separator(mnuFile, "mnuFileBar3");
    mnuFileBar3->setVisible(false);
    mnuFileExit = add(mnuFile, "mnuFileExit", "E&xit");

    mnuView = menuBar()->addMenu(QStringLiteral("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuViewEdit = add(mnuView, "mnuViewEdit", "&Edit Weather File");
    separator(mnuView, "mnuViewBar");
    mnuViewPlots = add(mnuView, "mnuViewPlots", "Weather &Plots");
    mnuViewSPlots = add(mnuView, "mnuViewSPlots", "&Monthly Summary Plots");
    mnuViewSummary = add(mnuView, "mnuViewSummary", "Monthly &Summary Table");
    separator(mnuView, "mnuViewBar2");
    mnuViewCheck = add(mnuView, "mnuViewCheck", "&Check Year", QKeySequence(Qt::Key_F7));

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpContents = add(mnuHelp, "mnuHelpContents", "&Contents", QKeySequence(Qt::Key_F1));
    separator(mnuHelp, "mnuHelpBar");
    mnuHelpAbout = add(mnuHelp, "mnuHelpAbout", "&About Climora");

    // Most entries go through do_command with a Command value; Save, Check Year, Help Contents and
    // About call their own methods instead.
    connect(mnuFileNew, &QAction::triggered, this, [this] { do_command(Command::new_file); });
    connect(mnuFileOpen, &QAction::triggered, this, [this] { do_command(Command::open); });
    connect(mnuFileSave, &QAction::triggered, this, [this] { save_from_menu(); });
    connect(mnuFileSaveAs, &QAction::triggered, this, [this] { do_command(Command::save_as); });
    connect(mnuFileExit, &QAction::triggered, this, [this] { do_command(Command::exit); });
    connect(mnuViewEdit, &QAction::triggered, this, [this] { do_command(Command::edit); });
    connect(mnuViewPlots, &QAction::triggered, this, [this] { do_command(Command::weather_plots); });
    connect(mnuViewSPlots, &QAction::triggered, this, [this] { do_command(Command::summary_plots); });
    connect(mnuViewSummary, &QAction::triggered, this, [this] { do_command(Command::summary_table); });
    connect(mnuViewCheck, &QAction::triggered, this, [this] { check_year(); });
    connect(mnuHelpContents, &QAction::triggered, this, [this] { show_help(); });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { show_about(); });
}

// The toolbar is a plain grey panel drawn as a child of the canvas widget, not a Qt toolbar, and
// is placed in twips by place_controls.
void frmWeather::build_toolbar() {
    Toolbar = new QWidget(canvas_widget_);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setAutoFillBackground(true);
    QPalette panel = Toolbar->palette();
    panel.setColor(QPalette::Window, QColor(192, 192, 192));
    Toolbar->setPalette(panel);
    // Mouse tracking makes Qt deliver moves with no button held; the tip rules depend on those
    // moves over the panel.
    Toolbar->setMouseTracking(true);

    // Eight icon buttons, none taking the keyboard focus, so a click leaves the focus on the
    // working screen's control.
    for (int i = 0; i < 8; ++i) {
        auto* button = new QToolButton(Toolbar);
        button->setObjectName(QStringLiteral("cmdTool%1").arg(i));
        button->setIcon(toolbar_icon(i, devicePixelRatioF()));
        button->setIconSize(QSize(16, 16));
        button->setFocusPolicy(Qt::NoFocus);
        button->setMouseTracking(true);
        cmdTool[i] = button;
    }
    // Each button does exactly what its menu entry does.
    const std::array<std::pair<ToolButton, QAction*>, 8> entries{{{ToolButton::new_file, mnuFileNew},
                                                                  {ToolButton::open, mnuFileOpen},
                                                                  {ToolButton::save, mnuFileSave},
                                                                  {ToolButton::edit, mnuViewEdit},
                                                                  {ToolButton::weather_plots, mnuViewPlots},
                                                                  {ToolButton::summary_plots, mnuViewSPlots},
                                                                  {ToolButton::summary_table, mnuViewSummary},
                                                                  {ToolButton::help, mnuHelpContents}}};
    // Clicked is tied to QAction::trigger, so the action's own triggered connection runs;
    // build_menus must run first or every action here is still unset.
    for (const auto& [button, action] : entries)
        connect(tool_button(cmdTool, button), &QToolButton::clicked, action, &QAction::trigger);

    // The tip is a pale yellow boxed label on the canvas, hidden until apply_tip_step shows it.
    lblTip = new QLabel(canvas_widget_);
    lblTip->setObjectName(QStringLiteral("lblTip"));
    lblTip->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblTip->setLineWidth(1);
    lblTip->setAutoFillBackground(true);
    QPalette tip = lblTip->palette();
    tip.setColor(QPalette::Window, QColor(255, 255, 192));
    tip.setColor(QPalette::WindowText, Qt::black);
    lblTip->setPalette(tip);
    lblTip->hide();
    // Only the one-second interval is set here; apply_tip_step starts, restarts and stops the
    // timer as the tip rules ask.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
}

// Creates every working screen's controls hidden on the canvas; their rectangles come from
// place_controls and their fonts from give_controls_their_fonts.
void frmWeather::build_controls() {
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), canvas_widget_);
        b->setObjectName(QString::fromLatin1(name));
        b->hide();
        return b;
    };
    auto label = [this](const QString& name) {
        auto* l = new QLabel(canvas_widget_);
        l->setObjectName(name);
        l->setAutoFillBackground(true);
        l->hide();
        return l;
    };
    auto scroll = [this](const char* name, Qt::Orientation orientation) {
        auto* s = new QScrollBar(orientation, canvas_widget_);
        s->setObjectName(QString::fromLatin1(name));
        s->hide();
        return s;
    };

    nlabel = label(QStringLiteral("nlabel"));
    nlabel->setAlignment(Qt::AlignCenter);
    nscroll = scroll("nscroll", Qt::Horizontal);
    // Years 1800 to 2200; one step is a year, a page ten years.
    nscroll->setRange(1800, 2200);
    nscroll->setSingleStep(1);
    nscroll->setPageStep(10);
    // Left steps the year back, as on the plot screens' bar.
    use_stepping_keys(nscroll);
    new_done = button("new_done", "&OK");

    // screen_button yields the array slot for OK or Print, so the assignment fills that slot; OK
    // is named edit_done1 and Print edit_done0.
    screen_button(edit_done, ScreenButton::ok) = button("edit_done1", "&OK");
    screen_button(edit_done, ScreenButton::print) = button("edit_done0", "&Print");
    edit_scroll = scroll("edit_scroll", Qt::Vertical);
    edit_scroll->setMinimum(1);
    edit_scroll->setSingleStep(1);
    // A page of the edit bar moves 18 rows.
    edit_scroll->setPageStep(18);
    // Box i takes its typing limit from all_fields[i], so the four boxes must stay in the order of
    // all_fields.
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(canvas_widget_);
        box->setObjectName(QStringLiteral("edit_text%1").arg(i));
        box->setFrame(false);
        box->setAlignment(Qt::AlignRight);
        box->setMaxLength(field_typing_limit(all_fields[static_cast<std::size_t>(i)]));
        box->hide();
        edit_text[i] = box;
    }

    screen_button(plot_done, ScreenButton::ok) = button("plot_done1", "&OK");
    screen_button(plot_done, ScreenButton::print) = button("plot_done0", "&Print");
    bdisplay = button("bdisplay", "Di&splay");
    boverlay = button("boverlay", "&Compare");
    pscroll = scroll("pscroll", Qt::Horizontal);
    pscroll->setPageStep(5);
    // Seven plot and seven summary readout labels; label 0 of each set is centred, the rest
    // right-aligned.
    for (int i = 0; i < 7; ++i) {
        plabel[i] = label(QStringLiteral("plabel%1").arg(i));
        slabel[i] = label(QStringLiteral("slabel%1").arg(i));
        const Qt::Alignment align = i == 0 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter);
        plabel[i]->setAlignment(align);
        slabel[i]->setAlignment(align);
    }

    summ_diff = button("summ_diff", "&Differences");
    summ_diff->setCheckable(true);
    // The style's own look of a pressed toggle is a faint grey; lit and sunk, it reads as on at a glance.
    const Rgb lit = climora::palette(Colour::yellow), edge = climora::palette(Colour::grey);
    // The style sheet sets only the checked state, so the unchecked button keeps the style's
    // normal look.
    summ_diff->setStyleSheet(
        QStringLiteral("QPushButton:checked { background-color: rgb(%1, %2, %3); border: 2px inset rgb(%4, %5, %6); }")
            .arg(lit.r).arg(lit.g).arg(lit.b).arg(edge.r).arg(edge.g).arg(edge.b));
    summ_comp = button("summ_comp", "&Compare");
    summ_print = button("summ_print", "&Print");
    summ_done = button("summ_done", "&OK");
}

// Places every control by converting its rectangle in canvas units to pixels, except the toolbar
// and its buttons, which are measured in twips.
void frmWeather::place_controls() {
    CanvasWidget& cw = *canvas_widget_;
    auto place = [&cw](QWidget* w, const UnitRect& r) { w->setGeometry(cw.to_pixels(r.left, r.top, r.width, r.height)); };
    // Sets both Window/WindowText and Base/Text, since labels paint with the first pair and line
    // edits with the second.
    auto colours = [](QWidget* w, Colour text, Colour back) {
        QPalette p = w->palette();
        const Rgb t = climora::palette(text), b = climora::palette(back);
        p.setColor(QPalette::WindowText, QColor(t.r, t.g, t.b));
        p.setColor(QPalette::Text, QColor(t.r, t.g, t.b));
        p.setColor(QPalette::Window, QColor(b.r, b.g, b.b));
        p.setColor(QPalette::Base, QColor(b.r, b.g, b.b));
        w->setPalette(p);
    };

    // The toolbar's twips become pixels at the screen's resolution, as the desktop measures them.
    const Twips twips(*this);
    // The toolbar spans the full width from the canvas's top-left corner.
    Toolbar->setGeometry(0, 0, width(), twips.px(layout::toolbar_height_twips));
    for (int i = 0; i < 8; ++i)
        cmdTool[i]->setGeometry(twips.rect(layout::tool_button_left_twips[i], layout::tool_button_top_twips,
                                           layout::tool_button_size_twips, layout::tool_button_size_twips));
    QFont tip_font(QStringLiteral("MS Sans Serif"));
    tip_font.setPointSizeF(9.75);
    lblTip->setFont(tip_font);

    place(nlabel, layout::nlabel);
    colours(nlabel, Colour::white, Colour::light_blue);
    place(nscroll, layout::nscroll);
    place(new_done, layout::new_done);
    for (int i = 0; i < 2; ++i) place(edit_done[i], layout::edit_done[i]);
    place(edit_scroll, layout::edit_scroll);
    for (int i = 0; i < 4; ++i) colours(edit_text[i], Colour::white, Colour::light_blue);
    // Whole above the foot of the canvas the working screens show, the client area without the menu bar.
    const layout::ButtonRows rows = layout::plot_button_rows(height() / cw.unit_y());
    for (int i = 0; i < 2; ++i)
        place(plot_done[i], {layout::plot_done[i].left, rows.lower_top, layout::plot_done[i].width, rows.height});
    place(bdisplay, {layout::bdisplay.left, rows.upper_top, layout::bdisplay.width, rows.height});
    place(boverlay, {layout::boverlay.left, rows.upper_top, layout::boverlay.width, rows.height});
    place(pscroll, layout::pscroll);
    place(plabel[0], layout::plabel0);
    // slabel[0] shares plabel[0]'s rectangle; show_plot_values always hides the set not in use, so
    // the two never show at once.
    place(slabel[0], layout::plabel0);
    for (int i = 1; i < 7; ++i) {
        const double top = layout::label_tops[static_cast<std::size_t>(i - 1)];
        place(plabel[i], {layout::plabel_left, top, layout::plabel_width, layout::label_height});
        place(slabel[i], {layout::slabel_left, top, layout::slabel_width, layout::label_height});
    }
    for (int i = 0; i < 7; ++i) {
        for (QLabel* l : {plabel[i], slabel[i]}) colours(l, Colour::white, Colour::black);
    }
    place(summ_diff, layout::summ_diff);
    place(summ_comp, layout::summ_comp);
    place(summ_print, layout::summ_print);
    place(summ_done, layout::summ_done);
}

// Gives the working screens' controls their Arial fonts, sized from the base font size stored at
// start-up.
void frmWeather::give_controls_their_fonts() {
    // The working screens' controls are hidden until the first command opens a screen; setting their
    // fonts then, not at start-up, keeps the font they use from being loaded before the first frame.
    if (new_done->testAttribute(Qt::WA_SetFont)) return;
    const double base = session_.startup().base_font_size;
    nlabel->setFont(arial(base * 1.2, false));
    // Plain like the cell text under them, so a value keeps its look when it is stored.
    for (QLineEdit* box : edit_text) box->setFont(arial(base, false));
    for (int i = 0; i < 7; ++i) {
        // Label 0 of each readout set is bold and the figures below it plain.
        plabel[static_cast<std::size_t>(i)]->setFont(arial(base, i == 0));
        slabel[static_cast<std::size_t>(i)]->setFont(arial(base, i == 0));
    }
    // The buttons keep a caption size that fits their 21-unit height.
    const QFont button_font = arial(base * 0.6, true);
    for (QPushButton* b : {new_done, edit_done[0], edit_done[1], plot_done[0], plot_done[1], bdisplay, boverlay,
                           summ_diff, summ_comp, summ_print, summ_done})
        b->setFont(button_font);
}

}  // namespace climora
