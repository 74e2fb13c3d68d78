# The inspections are built from what the entry dialogs offer: the header through the header
# dialog itself, the observations with the limits of the observation dialogs' fields.
target_link_libraries(${TEST_TARGET} PRIVATE entry)
