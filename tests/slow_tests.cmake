# Read by CTest after the tests that gtest_discover_tests lists: the tests that take longest start
# first, so that they do not end the run alone. CTest learns each test's time after a run and
# orders by that; this order is for the first run of a fresh build, as in CI. The figures are
# seconds measured on a CI-sized machine. A name that no longer matches a test fails the build
# (check_test_lists.cmake, which reads only the list).
# Most of these are waiting tests (CMakeLists.txt), which start beside the others, not before them.
set(bc2pg_slow_tests
  "Fault_test.ARunOnAFrozenDatabaseEndsAndSaysWhatItCouldNotRecord" 10
  "E2e_all_tables.ConcurrentSyncStagesEveryRowOfEveryTableAsSent" 9
  "Pool_faults.AReplyThatArrivesAfterTheDeadlineIsTheStatementsOutcome" 6
  "Pool_faults.EveryWaitOnAFrozenServerEnds" 6
  "Staging.AContextEndingDuringAnInsertEndsTheList" 5.5
  "Cases/Outage_test.EndsTheTableLoadOnceTheDatabaseIsBack/FrozenPastTheTablesDeadline" 5
  "Pool_faults.AConnectToAServerThatNeverAnswersHasALimit" 5
  "Cases/Held_reply_test.LeavesOneEndedTableLoad/WhileTheTableLoadIsOpened" 3
  "Cases/Held_reply_test.LeavesOneEndedTableLoad/DuringTheLakeCall" 3
  "Fault_test.MoreWorkersThanTheDatabaseHasSlotsStageEveryTable" 3
  "Pool.WaitsForAFreeConnectionUntilTheContextEnds" 3
  "Cases/Held_reply_test.LeavesOneEndedTableLoad/DuringTheCopy" 2.5
  "Fault_test.AParentLoadEndsAfterAShortOutageAtTheEndOfTheRun" 2.5
  "Pool_faults.AWriteMadeOnceTellsWhetherItCommittedWhenItsReplyIsLost" 2.5
  "Cases/Outage_test.EndsTheTableLoadOnceTheDatabaseIsBack/DownForASecondAsTheTableFails" 2.5
  "Cases/Outage_test.EndsTheTableLoadOnceTheDatabaseIsBack/DownBeforeAPageIsStagedUntilTheTableFailed" 2.5
)
if(bc2pg_list_only)
  return()
endif()
list(LENGTH bc2pg_slow_tests n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET bc2pg_slow_tests ${i} name)
  list(GET bc2pg_slow_tests ${j} cost)
  set_tests_properties("${name}" PROPERTIES COST ${cost})
endforeach()
