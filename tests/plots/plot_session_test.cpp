// The plot session: opening the weather plots on a cursor day or on exactly the days of a span, and which
// cursor moves move only the cursor and which move the whole period.
#include "plots/plot_session.h"

#include <gtest/gtest.h>

#include "tests/summary/year_fixture.h"

namespace climora {
namespace {

using test::year_of;

// Used both as today and as the cursor day when the sessions open.
const Date june_15_2013{6, 15, 2013};  // day 166 of 2013

// When the cursor leaves the period, the period keeps its length and is pushed so the old boundary
// day becomes its other end. From 136-166, day 135 gives 106-136 with the cursor on 136, not 135.
// Day 366 in the year view stays inside 1-365.
struct MoveCase {
    const char* rule;
    DisplayPeriod period;
    int position;  // where the cursor bar is moved to
    CursorMove moved;
    int first, last, cursor;
};

// Opened with the cursor on 15 June: a month is days 136-166, a week 160-166, the year 1-365.
const MoveCase move_cases[] = {
    {"a day inside the period moves only the cursor", DisplayPeriod::month, 150, CursorMove::cursor_only, 136, 166,
     150},
    {"the period's own ends are days like any other", DisplayPeriod::month, 136, CursorMove::cursor_only, 136, 166,
     136},
    {"a step before the first day ends the period on that first day", DisplayPeriod::month, 135,
     CursorMove::period, 106, 136, 136},
    {"a step past the last day starts the period on that last day", DisplayPeriod::month, 167, CursorMove::period,
     166, 196, 166},
    {"a week is pushed the same way", DisplayPeriod::week, 159, CursorMove::period, 154, 160, 160},
    {"the whole year stays the whole year", DisplayPeriod::year, 366, CursorMove::period, 1, 365, 365},
};

// Each case opens a fresh session, since a move changes the period that the next move would start
// from.
TEST(PlotSession, CursorMovesSayWhetherThePeriodMoved) {
    const WeatherYear year = year_of(2013, {});
    const CompareYear no_compare;
    for (const MoveCase& c : move_cases) {
        SCOPED_TRACE(c.rule);
        PlotSession session;
        session.set_display_period(c.period);
        // With today and the cursor day both 15 June, the period ends on day 166 before the move.
        ASSERT_TRUE(session.open_weather(year, no_compare, june_15_2013, june_15_2013).ok());
        EXPECT_EQ(session.move_cursor(c.position), c.moved);
        EXPECT_EQ(session.state().period_first, c.first);
        EXPECT_EQ(session.state().period_last, c.last);
        EXPECT_EQ(session.state().cursor_pos, c.cursor);
    }
}

// Summary cursor positions are months. The period fields stay at 2 and 11 whatever month is
// chosen, so no move reports a period change.
TEST(PlotSession, SummaryCursorWalksTheMonthsWithoutAPeriod) {
    const WeatherYear year = year_of(2013, {});
    const CompareYear no_compare;
    PlotSession session;
    session.open_summary(year, no_compare, june_15_2013);
    EXPECT_EQ(session.kind(), PlotKind::summary);
    EXPECT_EQ(session.state().cursor_pos, 6);
    for (int month : {1, 12, 7}) {
        EXPECT_EQ(session.move_cursor(month), CursorMove::cursor_only);
        EXPECT_EQ(session.state().cursor_pos, month);
        EXPECT_EQ(session.state().period_first, 2);
        EXPECT_EQ(session.state().period_last, 11);
    }
}

// A cursor day in 2014 against a 2013 year fails with a reason, and the session keeps no plot
// kind.
TEST(PlotSession, ACursorDayOutsideTheYearIsRefusedAndChangesNothing) {
    const WeatherYear year = year_of(2013, {});
    const CompareYear no_compare;
    PlotSession session;
    const Status opened = session.open_weather(year, no_compare, june_15_2013, Date{1, 1, 2014});
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.reason(), "the day is not in 2013");
    EXPECT_EQ(session.kind(), PlotKind::none);
}

// With only today given, 20 June (day 171) is both the period's last day and the cursor. The
// default period covers 141 to 171, the same 31 days as the month case.
TEST(PlotSession, WithoutACursorDayThePeriodEndsToday) {
    const WeatherYear year = year_of(2013, {});
    const CompareYear no_compare;
    PlotSession session;
    ASSERT_TRUE(session.open_weather(year, no_compare, Date{6, 20, 2013}).ok());
    EXPECT_EQ(session.kind(), PlotKind::weather);
    EXPECT_EQ(session.state().period_first, 141);
    EXPECT_EQ(session.state().period_last, 171);
    EXPECT_EQ(session.state().cursor_pos, 171);
}

// In leap year 2012, days 32 to 60 are 1 to 29 February. The week display period is overridden
// because the days are given explicitly.
TEST(PlotSession, WeatherPlotsOfExactlyTheDaysOfAMonthWhateverTheDisplayPeriod) {
    const WeatherYear year = year_of(2012, {{1, 31, "30", "20", 9}, {2, 1, "12", "2", 0.5}, {2, 29, "8", "-3"},
                                                  {3, 1, "40", "35", 7}});
    const CompareYear compare = test::compare_of(2013, {{2, 10, "15", "1", 2}});
    PlotSession plots;
    plots.set_display_period(DisplayPeriod::week);
    plots.open_weather_days(year, compare, {6, 15, 2013}, 32, 60);
    EXPECT_EQ(plots.kind(), PlotKind::weather);
    EXPECT_EQ(plots.state().period_first, 32);
    EXPECT_EQ(plots.state().period_last, 60);
    EXPECT_EQ(plots.state().cursor_pos, 60);
    // Only February's days count: not 31 January's 30 and 9, nor 1 March's 40 and 7.
    EXPECT_EQ(plots.period_figures().current.highest_high, 12);
    EXPECT_EQ(plots.period_figures().current.lowest_low, -3);
    EXPECT_EQ(plots.period_figures().current.precip_total, 0.5);
    EXPECT_EQ(plots.period_figures().compare.highest_high, 15);
    // The precipitation range is 2, the compare year's February rain, which is larger than the
    // current year's 0.5.
    EXPECT_EQ(plots.state().plot_prec_max, 2);
}

}  // namespace
}  // namespace climora
