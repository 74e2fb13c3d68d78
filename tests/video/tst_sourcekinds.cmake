# Every kind of source is a costly row (made, probed and decoded frame by frame): the kinds are
# tested in two processes side by side.
zz_split_test(2)
