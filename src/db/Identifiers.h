/*
 * Holds the table and column names as compile-time Latin-1 views that statements insert into their
 * SQL text with QString::arg. Tables and columns share one flat namespace, so a name used in
 * several places needs a single constant, and nothing in its type tells which of the two it is.
 * Values do not go in this way: they are bound to "?" placeholders.
 */
#pragma once

#include <QString>

// One constant per table and column name of the database. Statements are built
// from these (or from literal SQL), never from text a user typed.
namespace Sql {

// With ID and MAKER_NAME this fills the maker lookup's "select %1, %2 from %3 where %1 = ?",
// giving "select ID, MAKER_NAME from MAKER where ID = ?".
inline constexpr QLatin1StringView MAKER{"MAKER"};
inline constexpr QLatin1StringView ID{"ID"};
inline constexpr QLatin1StringView MAKER_NAME{"MAKER_NAME"};
inline constexpr QLatin1StringView GAME{"GAME"};
inline constexpr QLatin1StringView MAKER_ID{"MAKER_ID"};
inline constexpr QLatin1StringView GAME_NAME{"GAME_NAME"};
// seedDefaults spells this table, PCB_STATE and PCB_FAULT out in its own select statements, so a
// change of the text here has to be made there as well.
inline constexpr QLatin1StringView PCB_TYPE{"PCB_TYPE"};
inline constexpr QLatin1StringView LABEL{"LABEL"};
inline constexpr QLatin1StringView PCB_STATE{"PCB_STATE"};
inline constexpr QLatin1StringView INK{"INK"};
inline constexpr QLatin1StringView PAPER{"PAPER"};
inline constexpr QLatin1StringView PCB_FAULT{"PCB_FAULT"};
inline constexpr QLatin1StringView PCB{"PCB"};
inline constexpr QLatin1StringView GAME_ID{"GAME_ID"};
inline constexpr QLatin1StringView PCB_TYPE_ID{"PCB_TYPE_ID"};
inline constexpr QLatin1StringView PCB_STATE_ID{"PCB_STATE_ID"};
inline constexpr QLatin1StringView PCB_FAULT_OPTION{"PCB_FAULT_OPTION"};
inline constexpr QLatin1StringView TAG{"TAG"};
inline constexpr QLatin1StringView LOCATION_ID{"LOCATION_ID"};
inline constexpr QLatin1StringView ORIGIN_ID{"ORIGIN_ID"};
inline constexpr QLatin1StringView LAST_TEST_DATE{"LAST_TEST_DATE"};
inline constexpr QLatin1StringView INITIAL_ANALYSIS{"INITIAL_ANALYSIS"};
inline constexpr QLatin1StringView INITIAL_PCB_FAULT_OPTION{"INITIAL_PCB_FAULT_OPTION"};
inline constexpr QLatin1StringView ROM_NAME{"ROM_NAME"};
inline constexpr QLatin1StringView SECTION{"SECTION"};
inline constexpr QLatin1StringView CRC_32{"CRC_32"};
inline constexpr QLatin1StringView FLUKE_SIG{"FLUKE_SIG"};
inline constexpr QLatin1StringView PINOUT_ID{"PINOUT_ID"};
inline constexpr QLatin1StringView PCB_ORIGIN_FAULT_OPTION{"PCB_ORIGIN_FAULT_OPTION"};
inline constexpr QLatin1StringView PCB_ACTION{"PCB_ACTION"};
inline constexpr QLatin1StringView PCB_ID{"PCB_ID"};
inline constexpr QLatin1StringView PARENT_ID{"PARENT_ID"};
inline constexpr QLatin1StringView ACTION_DATE{"ACTION_DATE"};
inline constexpr QLatin1StringView COMMENTARY{"COMMENTARY"};
inline constexpr QLatin1StringView FINISHED{"FINISHED"};
inline constexpr QLatin1StringView ACTION_TYPE{"ACTION_TYPE"};
inline constexpr QLatin1StringView LOCATION{"LOCATION"};
inline constexpr QLatin1StringView ORIGIN{"ORIGIN"};
inline constexpr QLatin1StringView NAME{"NAME"};
inline constexpr QLatin1StringView PINOUT{"PINOUT"};
inline constexpr QLatin1StringView PIN_SIZE{"PIN_SIZE"};
inline constexpr QLatin1StringView DETAIL{"DETAIL"};
inline constexpr QLatin1StringView PICTURE{"PICTURE"};
inline constexpr QLatin1StringView DATA{"DATA"};

} // namespace Sql
