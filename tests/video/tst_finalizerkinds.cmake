# Every kind of source is finalized whole and its copy decoded picture by picture: beside a busy
# loop per core the kinds together passed the time limit, so they are tested in three processes
# side by side.
zz_split_test(3)
